#pragma once
// Reading measured values from files: the standard format, comma-delimited
// and semicolon text, and dBase III tables with one or two numeric fields.
// A reader either gives a whole new table or a refusal; it never leaves a
// table half-read.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "measurement/table_writer.h"
#include "numerics/numeric_message.h"

namespace rtx {

enum class TextFormat { Standard, Comma, Semicolon };

enum class ImportStatus {
    Loaded,
    LoadedFirst500,  // the file held more rows than the table takes
    BadNumber,       // a value that is not finite, in line (or record) `line`
    LineTooLong,     // line `line` is longer than the line cap
    NotDbase,        // a dBase layout the reader does not understand
    Unreadable,      // the file could not be read
};

struct ImportResult {
    ImportStatus status = ImportStatus::Loaded;
    int line = 0;
    TableContents contents;
};

inline bool IsLoaded(const ImportResult& result) {
    return result.status == ImportStatus::Loaded || result.status == ImportStatus::LoadedFirst500;
}

// The box that tells why a file was refused; nothing for a loaded one.
std::optional<NumericMessage> ImportRefusalMessage(const ImportResult& result);

// One line of a text without its line end, or nothing at the end; `cut` says
// the line was longer than the reader's cap.
struct SourceLine {
    std::string text;
    bool cut = false;
};
using LineSource = std::function<std::optional<SourceLine>()>;

// A number read like the run time's string-to-double: blanks skipped, the
// longest decimal number taken, no number gives 0. Nothing when the number
// is not finite (too large, "inf", "nan").
std::optional<double> ReadLeadingNumber(std::string_view text);

ImportResult ImportText(TextFormat format, const LineSource& lines);
ImportResult ImportTextBytes(TextFormat format, std::string_view bytes);
ImportResult ImportTextFile(TextFormat format, const std::string& path);

ImportResult ImportDbaseBytes(std::string_view bytes);
ImportResult ImportDbaseFile(const std::string& path);

// The display format of a numeric dBase field with this many decimals.
DisplayFormat DbaseDecimalsFormat(int decimals);

}  // namespace rtx
