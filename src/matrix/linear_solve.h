#pragma once
// The linear system A·x = b of the store, its determinant and the inverse
// of A, all from the one pivoted LU decomposition. Each works on A's extent,
// which must be square.

#include "matrix/matrix_status.h"
#include "matrix/matrix_store.h"

namespace rtx {

struct SolveResult {
    MatrixStatus status = MatrixStatus::Ok;
    int size = 0;
    ColumnVector x{};  // x_1..x_size
};

// Does not change the store; the command stores x as the solution.
SolveResult SolveMatrixSystem(const MatrixStore& store);

struct DeterminantResult {
    MatrixStatus status = MatrixStatus::Ok;
    double value = 0.0;  // 0 for a singular matrix
};

DeterminantResult Determinant(const MatrixCells& a);

struct InverseResult {
    MatrixStatus status = MatrixStatus::Ok;
    MatrixCells inverse{};  // rows and columns 1..n, 0 elsewhere
};

InverseResult InvertMatrix(const MatrixCells& a);

}  // namespace rtx
