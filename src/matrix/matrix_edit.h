#pragma once
// The copy and clear commands and the removal of a row or a column, on the
// store alone (the window resets its cursor afterwards).

#include "matrix/matrix_store.h"

namespace rtx {

// A and b become 0; no column and one row shown.
void ClearSystem(MatrixStore& store);

// Rows below `row` move up in all ten columns; row 9 becomes 0.
void RemoveRow(MatrixStore& store, int row);

// Column 10 clears b; a matrix column is closed up from the right.
void RemoveColumn(MatrixStore& store, int column);

// A and b into B and its column 10.
void CopyAToB(MatrixStore& store);
// B's 9 x 9 cells into A; b stays.
void CopyBToA(MatrixStore& store);
// A and B exchange their 9 x 9 cells; b stays.
void SwapAAndB(MatrixStore& store);
void ClearMatrixB(MatrixStore& store);

// Stores a committed value in a grid cell (column 10: b) and widens the
// shown block when the value is not 0 and lies outside it.
void StoreGridValue(MatrixStore& store, int row, int column, double value);

}  // namespace rtx
