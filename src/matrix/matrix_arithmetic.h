#pragma once
// Sum, product and transpose of the store's matrices. Each replaces A (and
// the shown block) only when it succeeds; a failure leaves the store as it was.

#include "matrix/matrix_status.h"
#include "matrix/matrix_store.h"

namespace rtx {

// A = A + B over all 9 x 9 cells; b becomes 0.
MatrixStatus AddMatrixB(MatrixStore& store);

// A = A·B with the extents of both; every other cell and b become 0.
MatrixStatus MultiplyByMatrixB(MatrixStore& store);

// The 9 x 9 block of A transposed; b stays.
void TransposeMatrixA(MatrixStore& store);

// A replaced by a result: the shown block follows A's extent.
void ReplaceMatrixA(MatrixStore& store, const MatrixCells& result);

}  // namespace rtx
