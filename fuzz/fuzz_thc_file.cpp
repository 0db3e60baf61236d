// The database file reader on arbitrary bytes: length / 86 records, at most
// 600 of them, every name inside its field and free of zero bytes, every
// value finite, the database sorted with a valid selection; writing it back
// and reading again gives the same records.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "thermo/thc_file.h"

namespace {

void RequireSound(const rtx::ThermoDatabase& database) {
    fuzz::Require(database.Count() <= static_cast<int>(rtx::kMaxThermoRecords));
    fuzz::Require(database.Empty() ? database.currentRecord == 0 && database.firstVisible == 0
                                   : database.currentRecord == 1 && database.firstVisible == 1);
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        const std::string& name = database.records[i].name;
        fuzz::Require(name.size() <= rtx::kThermoNameMaxBytes && name.find('\0') == std::string::npos);
        const rtx::ThermoRecord& r = database.records[i];
        for (const double value : {r.dH, r.dG, r.S, r.Cp, r.a, r.b, r.c}) fuzz::Require(std::isfinite(value));
        if (i > 0) fuzz::Require(!rtx::NameLess(name, database.records[i - 1].name));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rtx::ThcContents contents = rtx::DecodeThcFile(bytes);
    const std::size_t records = size / rtx::kThermoRecordBytes;
    fuzz::Require(contents.records.size() == std::min(records, rtx::kMaxThermoRecords));
    fuzz::Require(contents.cut == (records > rtx::kMaxThermoRecords));
    rtx::ThermoDatabase database;
    rtx::LoadThcContents(database, std::move(contents));
    RequireSound(database);
    const std::string written = rtx::EncodeThcFile(database);
    fuzz::Require(written.size() == database.records.size() * rtx::kThermoRecordBytes);
    rtx::ThermoDatabase again;
    rtx::LoadThcContents(again, rtx::DecodeThcFile(written));
    fuzz::Require(again.records.size() == database.records.size());
    for (std::size_t i = 0; i < again.records.size(); ++i) {
        fuzz::Require(rtx::EncodeThermoRecord(again.records[i]) ==
                      rtx::EncodeThermoRecord(database.records[i]));
    }
    return 0;
}
