#pragma once
// The pivoted LU decomposition that solving, inverting and the determinant
// share: at each column the row with the largest magnitude becomes the pivot
// row. A pivot of at most n·DBL_EPSILON·max|a_ij| (the maximum taken over the
// original matrix) counts as zero, so a matrix that is singular up to
// rounding is called singular instead of giving huge, meaningless values.

#include <array>

#include "matrix/matrix_store.h"

namespace rtx {

struct LuDecomposition {
    int size = 0;
    MatrixCells lu{};                             // unit L below the diagonal, U on and above it
    std::array<int, kMatrixSize + 1> pivotRow{};  // the row exchanged with row p at step p
    int sign = 1;                                 // of the permutation
    bool singular = false;                        // the factors are then incomplete
    // An element of the factors left the double range (elements near it
    // overflow in the elimination); they are then incomplete and useless.
    bool overflowed = false;
};

// The decomposition of rows and columns 1..n (1 <= n <= 9).
LuDecomposition DecomposeLu(const MatrixCells& a, int n);

// x with A·x = rhs for a decomposition that is neither singular nor overflowed.
ColumnVector SolveWithLu(const LuDecomposition& lu, const ColumnVector& rhs);

// True when every element of rows and columns 1..n is finite.
bool AllFinite(const MatrixCells& a, int rows, int columns);
bool AllFinite(const ColumnVector& v, int n);

}  // namespace rtx
