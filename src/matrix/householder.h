#pragma once
// Householder reduction of a symmetric matrix to tridiagonal form, the
// first stage of the eigenvalue calculation.

#include "matrix/matrix_status.h"
#include "matrix/matrix_store.h"

namespace rtx {

struct HouseholderResult {
    MatrixStatus status = MatrixStatus::Ok;
    int size = 0;
    MatrixCells tridiagonal{};  // rows and columns 1..size, 0 elsewhere
};

// A's extent must be n x n with n > 1 and a_ij == a_ji; otherwise
// NotSymmetric. A column that is already reduced is left as it is.
HouseholderResult HouseholderReduce(const MatrixCells& a);

}  // namespace rtx
