#pragma once
// Eigenvalues of a symmetric matrix: Householder reduction to tridiagonal
// form, then the shifted QR iteration with Givens rotations. An
// off-diagonal element below the tolerance splits the matrix there and each
// part is iterated on its own, so every eigenvalue is found.

#include <array>

#include "matrix/matrix_status.h"
#include "matrix/matrix_store.h"

namespace rtx {

inline constexpr int kLargestIterationLimit = 1000000;

struct EigenvalueResult {
    MatrixStatus status = MatrixStatus::Ok;
    int count = 0;
    std::array<double, kMatrixSize + 1> values{};  // 1..count, in the order the deflations give them
};

// tolerance: an off-diagonal element smaller than it in magnitude counts as
// zero; maxIterations: QR steps allowed in all.
EigenvalueResult SymmetricEigenvalues(const MatrixCells& a, int maxIterations, double tolerance);

// The typed iteration limit truncated to an integer, kept within
// 0..kLargestIterationLimit so that no input makes the iteration endless.
int IterationLimitOf(double typed);

}  // namespace rtx
