#pragma once
// Iterative refinement on the LU factors: the residual of a result is
// computed with a compensated dot product, so that it is nearly exact, and
// the correction it gives is added. For an ill-conditioned system this wins
// back most of the digits the elimination lost.

#include "matrix/lu_decomposition.h"

namespace rtx {

// x with A·x = b, refined (lu decomposes a and is not singular).
ColumnVector SolveRefined(const MatrixCells& a, const LuDecomposition& lu, const ColumnVector& b);

// det A from the pivots, corrected to first order by the trace of
// (LU)^-1·(A - LU) (lu decomposes a and is not singular).
double RefinedDeterminant(const MatrixCells& a, const LuDecomposition& lu);

}  // namespace rtx
