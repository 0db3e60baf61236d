#include "matrix/matrix_arithmetic.h"

#include "matrix/lu_decomposition.h"
#include "matrix/matrix_extent.h"

namespace rtx {

void ReplaceMatrixA(MatrixStore& store, const MatrixCells& result) {
    store.matrixA = result;
    ShowExtentOfA(store);
}

MatrixStatus AddMatrixB(MatrixStore& store) {
    MatrixCells sum{};
    for (int row = 1; row <= kMatrixSize; ++row)
        for (int column = 1; column <= kMatrixSize; ++column)
            sum[row][column] = store.matrixA[row][column] + store.matrixB[row][column];
    if (!AllFinite(sum, kMatrixSize, kMatrixSize)) return MatrixStatus::NotRepresentable;
    ReplaceMatrixA(store, sum);
    store.rhs = {};
    return MatrixStatus::Ok;
}

MatrixStatus MultiplyByMatrixB(MatrixStore& store) {
    const MatrixExtentSize a = MatrixExtent(store.matrixA);
    const MatrixExtentSize b = MatrixExtent(store.matrixB);
    if (a.columns != b.rows) return MatrixStatus::Incompatible;
    MatrixCells product{};
    for (int row = 1; row <= a.rows; ++row) {
        for (int column = 1; column <= b.columns; ++column) {
            double sum = 0.0;
            for (int k = 1; k <= a.columns; ++k) sum += store.matrixA[row][k] * store.matrixB[k][column];
            product[row][column] = sum;
        }
    }
    if (!AllFinite(product, kMatrixSize, kMatrixSize)) return MatrixStatus::NotRepresentable;
    ReplaceMatrixA(store, product);
    store.rhs = {};
    return MatrixStatus::Ok;
}

void TransposeMatrixA(MatrixStore& store) {
    MatrixCells transposed{};
    for (int row = 1; row <= kMatrixSize; ++row)
        for (int column = 1; column <= kMatrixSize; ++column)
            transposed[column][row] = store.matrixA[row][column];
    ReplaceMatrixA(store, transposed);
}

}  // namespace rtx
