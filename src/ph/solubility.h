#pragma once
// The solubility table RTX_TAB/L_CONST.DAT and the solubility of a salt from
// its solubility product. A line holds the salt, the numbers m of cations and
// n of anions in its formula unit and Ksp: "AgCl,1,1,1.7E-10".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ph/ph_message.h"

namespace rtx {

inline constexpr std::string_view kSolubilityTableName = "RTX_TAB/L_CONST.DAT";
inline constexpr std::string_view kSolubilitySelectHeading = "Löslichkeit : Formel";

struct SolubilityEntry {
    std::string name;
    long m = 0;
    long n = 0;
    double ksp = 0.0;
};

// Blanks removed; nothing for a line without ",".
std::optional<SolubilityEntry> ParseSolubilityLine(std::string_view line);

std::string SolubilityTablePath(const std::string& programFolder);

// The names in file order; nothing when the table cannot be opened.
std::optional<std::vector<std::string>> SolubilityNames(const std::string& path);

// Cs = (Ksp / (m^m n^n))^(1/(m + n)).
double SolubilityFromKsp(long m, long n, double ksp);

// The box of command 111 for the chosen name ("AgCl = 1.30384E-05 mol/l",
// caption "Löslichkeit Cs"); when several lines carry the name the last one
// counts. A missing table, no choice, a name not in the table and an entry
// without usable values (m + n = 0, a negative count, Ksp not above 0) give
// the selection error.
PhMessage SolubilityMessage(const std::string& path, const std::optional<std::string>& chosen);

}  // namespace rtx
