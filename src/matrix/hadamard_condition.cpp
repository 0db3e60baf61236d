#include "matrix/hadamard_condition.h"

#include <cmath>
#include <optional>

#include "matrix/lu_decomposition.h"
#include "matrix/matrix_extent.h"

namespace rtx {

namespace {

// Without overflow for large elements.
double RowLength(const MatrixCells& a, int row, int n) {
    double length = 0.0;
    for (int column = 1; column <= n; ++column) length = std::hypot(length, a[row][column]);
    return length;
}

}  // namespace

HadamardResult HadamardCondition(const MatrixCells& a) {
    const std::optional<int> n = SquareSize(a);
    if (!n) return {MatrixStatus::NotSquare, 0.0};
    if (!AllFinite(a, *n, *n)) return {MatrixStatus::NotRepresentable, 0.0};
    // The determinant is the product of the pivots; a singular matrix
    // (a zero row among them) has KH = 0.
    const LuDecomposition lu = DecomposeLu(a, *n);
    if (lu.overflowed) return {MatrixStatus::NotRepresentable, 0.0};
    if (lu.singular) return {MatrixStatus::Ok, 0.0};
    // Pivot and row length in turn, so that neither product can overflow.
    double kh = 1.0;
    for (int p = 1; p <= *n; ++p) kh = kh * std::fabs(lu.lu[p][p]) / RowLength(a, p, *n);
    if (!std::isfinite(kh)) return {MatrixStatus::NotRepresentable, 0.0};
    return {MatrixStatus::Ok, kh};
}

}  // namespace rtx
