#include "matrix/lu_decomposition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace rtx {

namespace {

double LargestMagnitude(const MatrixCells& a, int n) {
    double largest = 0.0;
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column) largest = std::max(largest, std::fabs(a[row][column]));
    return largest;
}

int PivotRow(const MatrixCells& a, int column, int n) {
    int best = column;
    for (int row = column + 1; row <= n; ++row)
        if (std::fabs(a[row][column]) > std::fabs(a[best][column])) best = row;
    return best;
}

}  // namespace

LuDecomposition DecomposeLu(const MatrixCells& a, int n) {
    LuDecomposition result;
    result.size = n;
    result.lu = a;
    MatrixCells& m = result.lu;
    const double threshold = n * DBL_EPSILON * LargestMagnitude(a, n);
    for (int p = 1; p <= n; ++p) {
        const int pivot = PivotRow(m, p, n);
        result.pivotRow[p] = pivot;
        if (pivot != p) {
            std::swap(m[p], m[pivot]);
            result.sign = -result.sign;
        }
        if (!(std::fabs(m[p][p]) > threshold)) {
            result.singular = true;
            return result;
        }
        for (int row = p + 1; row <= n; ++row) {
            const double factor = m[row][p] / m[p][p];
            m[row][p] = factor;
            for (int column = p + 1; column <= n; ++column) m[row][column] -= factor * m[p][column];
        }
        if (!AllFinite(m, n, n)) {
            result.overflowed = true;
            return result;
        }
    }
    return result;
}

ColumnVector SolveWithLu(const LuDecomposition& lu, const ColumnVector& rhs) {
    const int n = lu.size;
    const MatrixCells& m = lu.lu;
    ColumnVector x{};
    for (int i = 1; i <= n; ++i) x[i] = rhs[i];
    for (int p = 1; p <= n; ++p) std::swap(x[p], x[lu.pivotRow[p]]);
    for (int row = 2; row <= n; ++row)
        for (int column = 1; column < row; ++column) x[row] -= m[row][column] * x[column];
    for (int row = n; row >= 1; --row) {
        for (int column = row + 1; column <= n; ++column) x[row] -= m[row][column] * x[column];
        x[row] /= m[row][row];
    }
    return x;
}

bool AllFinite(const MatrixCells& a, int rows, int columns) {
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            if (!std::isfinite(a[row][column])) return false;
    return true;
}

bool AllFinite(const ColumnVector& v, int n) {
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

}  // namespace rtx
