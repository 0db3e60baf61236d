#include "matrix/matrix_extent.h"

#include <algorithm>

namespace rtx {

MatrixExtentSize MatrixExtent(const MatrixCells& cells) {
    MatrixExtentSize extent;
    for (int row = 1; row <= kMatrixSize; ++row) {
        for (int column = 1; column <= kMatrixSize; ++column) {
            if (cells[row][column] == 0.0) continue;
            extent.rows = std::max(extent.rows, row);
            extent.columns = std::max(extent.columns, column);
        }
    }
    return extent;
}

std::optional<int> SquareSize(const MatrixCells& cells) {
    const MatrixExtentSize extent = MatrixExtent(cells);
    if (extent.rows == 0 || extent.rows != extent.columns) return std::nullopt;
    return extent.rows;
}

void ShowExtentOfA(MatrixStore& store) {
    const MatrixExtentSize extent = MatrixExtent(store.matrixA);
    store.matrixRows = static_cast<std::uint8_t>(std::max(1, extent.rows));
    store.matrixColumns = static_cast<std::uint8_t>(extent.columns);
}

double& GridCell(MatrixStore& store, int row, int column) {
    return column == kRhsColumn ? store.rhs[row] : store.matrixA[row][column];
}

double GridCell(const MatrixStore& store, int row, int column) {
    return column == kRhsColumn ? store.rhs[row] : store.matrixA[row][column];
}

}  // namespace rtx
