#pragma once
// The binary database file (.THC): the records one after the other, 86
// bytes each, no header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/safe_save.h"
#include "thermo/thermo_database.h"

namespace rtx {

inline constexpr const char* kThcPattern = "*.THC";
inline constexpr const char* kThcFilter = "Thermochemie (*.THC)";

struct ThcContents {
    std::vector<ThermoRecord> records;  // in file order, at most 600
    bool cut = false;                   // the file held more than 600 records
};

// length / 86 records; a rest shorter than a record is ignored.
ThcContents DecodeThcFile(std::string_view bytes);
// Nothing when the file cannot be read. Reads no more than 601 records.
std::optional<ThcContents> ReadThcFile(const std::string& path);

// The database replaced by the contents, in name order; current and top record 1.
void LoadThcContents(ThermoDatabase& database, ThcContents contents);

std::string EncodeThcFile(const ThermoDatabase& database);
SaveResult WriteThcFile(const std::string& path, const ThermoDatabase& database);

}  // namespace rtx
