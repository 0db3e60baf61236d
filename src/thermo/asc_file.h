#pragma once
// The exchange file (.ASC): one record a line, "name,dH,dG,S,Cp" and
// optionally ",a,b,c".

#include <optional>
#include <string>
#include <string_view>

#include "text/safe_save.h"
#include "thermo/thermo_database.h"

namespace rtx {

inline constexpr const char* kAscPattern = "*.ASC";
inline constexpr const char* kAscFilter = "THC-Import (ASCII) (*.ASC)";
inline constexpr std::size_t kAscNameChars = 20;

enum class AscLineKind { Empty, Record, Invalid };
struct AscLine {
    AscLineKind kind = AscLineKind::Invalid;
    ThermoRecord record;
};

// One line (UTF-8, without its end) after all blanks are removed.
AscLine ParseAscLine(std::string_view line);

enum class ImportStatus { Done, CannotOpen, BadLine };
struct ImportOutcome {
    ImportStatus status = ImportStatus::Done;
    unsigned line = 0;  // the faulty line, counted from 1
};

// Inserts the record of every line up to the first faulty one; records
// beyond the database's limit are dropped.
ImportOutcome ImportAsciiText(ThermoDatabase& database, std::string_view bytes);
ImportOutcome ImportAsciiFile(ThermoDatabase& database, const std::string& path);

// "Zeile : %4u nicht zulässig"
std::string BadLineMessage(unsigned line);

std::string AscLineOf(const ThermoRecord& record);  // with its CR LF
std::string EncodeAscFile(const ThermoDatabase& database);
SaveResult WriteAscFile(const std::string& path, const ThermoDatabase& database);

}  // namespace rtx
