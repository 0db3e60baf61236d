#pragma once
// The size of a matrix for every calculation: the largest row and column
// index at which it holds a non-zero element. Zero rows and columns at the
// edge therefore do not count; an all-zero matrix has the extent 0 x 0.

#include <optional>

#include "matrix/matrix_store.h"

namespace rtx {

struct MatrixExtentSize {
    int rows = 0;
    int columns = 0;
};

MatrixExtentSize MatrixExtent(const MatrixCells& cells);

// n when the extent is n x n with n at least 1.
std::optional<int> SquareSize(const MatrixCells& cells);

// matrixRows and matrixColumns from the extent of A (at least one row shown).
void ShowExtentOfA(MatrixStore& store);

// The grid's cell: columns 1..9 of A, column 10 the right-hand side b.
double& GridCell(MatrixStore& store, int row, int column);
double GridCell(const MatrixStore& store, int row, int column);

}  // namespace rtx
