#include "thermo/thc_file.h"

#include "text/line_reader.h"
#include "thermo/thermo_cursor.h"

namespace rtx {

ThcContents DecodeThcFile(std::string_view bytes) {
    ThcContents contents;
    const std::size_t count = bytes.size() / kThermoRecordBytes;
    contents.cut = count > kMaxThermoRecords;
    const std::size_t kept = std::min(count, kMaxThermoRecords);
    contents.records.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        contents.records.push_back(
            DecodeThermoRecord(bytes.substr(i * kThermoRecordBytes, kThermoRecordBytes)));
    }
    return contents;
}

std::optional<ThcContents> ReadThcFile(const std::string& path) {
    // One record beyond the limit tells that the file is too long.
    const std::optional<std::string> bytes = ReadFileStart(path, kThermoPoolRecords * kThermoRecordBytes);
    if (!bytes) return std::nullopt;
    return DecodeThcFile(*bytes);
}

void LoadThcContents(ThermoDatabase& database, ThcContents contents) {
    ClearDatabase(database);
    // Taken from the back, each record goes before its equals: a file of
    // the program's keeps its order, any other file is sorted all the same.
    for (auto record = contents.records.rbegin(); record != contents.records.rend(); ++record) {
        InsertRecord(database, std::move(*record));
    }
    SelectAtTop(database, 1);
}

std::string EncodeThcFile(const ThermoDatabase& database) {
    std::string bytes;
    bytes.reserve(database.records.size() * kThermoRecordBytes);
    for (const ThermoRecord& record : database.records) {
        const auto encoded = EncodeThermoRecord(record);
        bytes.append(encoded.data(), encoded.size());
    }
    return bytes;
}

SaveResult WriteThcFile(const std::string& path, const ThermoDatabase& database) {
    return SaveFile(path, EncodeThcFile(database));
}

}  // namespace rtx
