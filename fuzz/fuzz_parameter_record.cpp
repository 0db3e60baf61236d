// The parameter record on arbitrary bytes: every field inside its range,
// every value finite, no range empty or reversed (the data ranges may both
// be 0); writing it back gives 76 bytes that read as the same record.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "shell/parameter_record.h"

namespace {

bool SoundRange(double min, double max, bool mayBeZero) {
    if (!std::isfinite(min) || !std::isfinite(max)) return false;
    return min < max || (mayBeZero && min == 0.0 && max == 0.0);
}

bool SoundFormat(std::uint8_t code) { return code >= 1 && code <= 10; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const rtx::ParameterRecord record = rtx::DecodeParameterRecord(bytes);
    fuzz::Require(record.graphType <= 13);
    fuzz::Require(SoundFormat(record.xFormat) && SoundFormat(record.yFormat) &&
                  SoundFormat(record.cellFormat));
    fuzz::Require(SoundRange(record.xMin, record.xMax, true) && SoundRange(record.yMin, record.yMax, true));
    fuzz::Require(SoundRange(record.viewXMin, record.viewXMax, false) &&
                  SoundRange(record.viewYMin, record.viewYMax, false));
    const std::string written = rtx::EncodeParameterRecord(record);
    fuzz::Require(written.size() == rtx::kParameterRecordBytes);
    fuzz::Require(rtx::DecodeParameterRecord(written) == record);
    return 0;
}
