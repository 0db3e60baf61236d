#include "matrix/matrix_edit.h"

#include <utility>

#include "matrix/matrix_extent.h"

namespace rtx {

void ClearSystem(MatrixStore& store) {
    store.matrixA = {};
    store.rhs = {};
    store.matrixColumns = 0;
    store.matrixRows = 1;
}

void RemoveRow(MatrixStore& store, int row) {
    if (row < 1 || row > kMatrixSize) return;
    for (int r = row; r < kMatrixSize; ++r) {
        store.matrixA[r] = store.matrixA[r + 1];
        store.rhs[r] = store.rhs[r + 1];
    }
    store.matrixA[kMatrixSize] = {};
    store.rhs[kMatrixSize] = 0.0;
    if (store.matrixRows > 1) --store.matrixRows;
}

void RemoveColumn(MatrixStore& store, int column) {
    if (column == kRhsColumn) {
        store.rhs = {};
        ShowExtentOfA(store);
        return;
    }
    if (column < 1 || column > kMatrixSize) return;
    for (int row = 1; row <= kMatrixSize; ++row) {
        for (int c = column; c < kMatrixSize; ++c) store.matrixA[row][c] = store.matrixA[row][c + 1];
        store.matrixA[row][kMatrixSize] = 0.0;
    }
    if (store.matrixColumns >= 2 && store.matrixColumns <= kMatrixSize) --store.matrixColumns;
}

void CopyAToB(MatrixStore& store) {
    store.matrixB = store.matrixA;
    store.matrixBRhs = store.rhs;
}

void CopyBToA(MatrixStore& store) {
    store.matrixA = store.matrixB;
    ShowExtentOfA(store);
}

void SwapAAndB(MatrixStore& store) {
    std::swap(store.matrixA, store.matrixB);
    ShowExtentOfA(store);
}

void ClearMatrixB(MatrixStore& store) {
    store.matrixB = {};
    store.matrixBRhs = {};
}

void StoreGridValue(MatrixStore& store, int row, int column, double value) {
    if (row < 1 || row > kMatrixSize || column < 1 || column > kRhsColumn) return;
    GridCell(store, row, column) = value;
    if (value == 0.0) return;
    if (row > store.matrixRows) store.matrixRows = static_cast<std::uint8_t>(row);
    if (column > store.matrixColumns) store.matrixColumns = static_cast<std::uint8_t>(column);
}

}  // namespace rtx
