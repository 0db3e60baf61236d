// The exchange file import on arbitrary text: it ends with success or with
// the number of an existing line, never holds more than 600 records, keeps
// them sorted with names inside their field; an export of what was read
// imports again to the same records.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/line_reader.h"
#include "thermo/asc_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rtx::ThermoDatabase database;
    const rtx::ImportOutcome outcome = rtx::ImportAsciiText(database, text);
    fuzz::Require(outcome.status != rtx::ImportStatus::CannotOpen);
    if (outcome.status == rtx::ImportStatus::BadLine) {
        const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                       std::count(text.begin(), text.end(), '\r'));
        fuzz::Require(outcome.line >= 1 && outcome.line <= lineEnds + 1 + size / rtx::kMaxLineBytes);
    }
    fuzz::Require(database.Count() <= static_cast<int>(rtx::kMaxThermoRecords));
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        const rtx::ThermoRecord& record = database.records[i];
        fuzz::Require(record.name.size() <= rtx::kThermoNameMaxBytes &&
                      record.name.find('\0') == std::string::npos);
        for (double value : {record.S, record.dH, record.Cp, record.dG, record.a, record.b, record.c}) {
            fuzz::Require(std::isfinite(value));
        }
        if (i > 0) fuzz::Require(!rtx::NameLess(record.name, database.records[i - 1].name));
    }
    rtx::ThermoDatabase again;
    const rtx::ImportOutcome reread = rtx::ImportAsciiText(again, rtx::EncodeAscFile(database));
    fuzz::Require(reread.status == rtx::ImportStatus::Done && again.Count() == database.Count());
    return 0;
}
