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
    int exponent = 0;           // the tridiagonal form is the one of A times 2^-exponent
};

// A's extent must be n x n with n > 1 and a_ij == a_ji; otherwise
// NotSymmetric. A column that is already reduced is left as it is.
HouseholderResult HouseholderReduce(const MatrixCells& a);

// The same on A times 2^-exponent: elements far from 1 would make the sums
// of squares of a column overflow or underflow (a column of tiny elements
// then looks reduced already), so such an A is reduced with its largest
// element brought near 1. Scaling by a power of two is exact.
HouseholderResult HouseholderReduceScaled(const MatrixCells& a);

}  // namespace rtx
