#pragma once
// The acid/base table RTX_TAB/PH_LIST.DAT: one acid ("S"), base ("B") or
// ampholyte ("A") per line with its name and up to five pK values, for
// example "S,Essigsäure,4.76". Blanks are removed before a line is looked at;
// a value that is absent reads 0, and 0 means that the step does not exist.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ph/selection_error.h"

namespace rtx {

inline constexpr std::string_view kPhTableName = "RTX_TAB/PH_LIST.DAT";
inline constexpr std::size_t kPhNameChars = 69;

enum class PhKind { Acid, Base, Ampholyte };

// An acid holds pKs1..pKs5, a base pKb1..pKb5, an ampholyte pKs1, pKs2, pKb1, pKb2.
struct PhEntry {
    PhKind kind = PhKind::Acid;
    std::string name;
    std::array<double, 5> values{};  // P1..P5

    double P(int step) const { return values[static_cast<std::size_t>(step - 1)]; }
    // The number of values before the first 0.
    int StepCount() const;
    bool HasValues() const;
};

// The entry a table line stands for; nothing for an empty line, a line
// without "," or one whose kind letter is none of S, B, A.
std::optional<PhEntry> ParsePhLine(std::string_view line);

// The table's path in the program folder.
std::string PhTablePath(const std::string& programFolder);

// The names of the lines of one kind in file order; nothing when the table
// cannot be opened.
std::optional<std::vector<std::string>> PhTableNames(const std::string& path, PhKind kind);

struct PhLookup {
    std::optional<SelectionError> error;  // MissingTable or NotFound
    PhEntry entry;                        // all values 0 on an error
};

// The first line of that kind whose name equals name exactly.
PhLookup LookupPhEntry(const std::string& path, PhKind kind, std::string_view name);

// The selection dialog's choice looked up: nothing chosen (an empty list, or
// the dialog closed without a choice) and entries without any value are
// errors as well as a missing table and a name not in it.
PhLookup SelectPhEntry(const std::string& path, PhKind kind, const std::optional<std::string>& chosen);

// The heading of the selection dialog for a kind ("Gewünschte Säure", ...).
std::string_view PhSelectHeading(PhKind kind);

}  // namespace rtx
