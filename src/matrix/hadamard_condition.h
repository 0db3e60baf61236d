#pragma once
// Hadamard's condition measure KH = |det A| / (product of A's row lengths):
// 1 for orthogonal rows, near 0 for a badly conditioned matrix.

#include "matrix/matrix_status.h"
#include "matrix/matrix_store.h"

namespace rtx {

struct HadamardResult {
    MatrixStatus status = MatrixStatus::Ok;
    double kh = 0.0;  // 0 for a singular matrix, a zero row included
};

HadamardResult HadamardCondition(const MatrixCells& a);

}  // namespace rtx
