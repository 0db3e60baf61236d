// The matrix file reader on arbitrary bytes, with the same guarantees as
// the system file reader.

#include <cstddef>
#include <cstdint>

#include "fuzz_matrix_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMatrixFile(data, size, rtx::MatrixFileKind::Matrix);
    return 0;
}
