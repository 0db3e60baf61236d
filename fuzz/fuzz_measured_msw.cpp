// Any bytes as a measured-value file of this format: a whole table or a refusal, never a crash.

#include "measured_file_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckTextFile(rtx::TextFormat::Standard, data, size);
    return 0;
}
