// The system file reader on arbitrary bytes: the shown block stays within
// the grid, writing and reading again gives the same values, and every
// calculation on what was read ends without a crash and with finite results.

#include <cstddef>
#include <cstdint>

#include "fuzz_matrix_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMatrixFile(data, size, rtx::MatrixFileKind::System);
    return 0;
}
