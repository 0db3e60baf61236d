#include "matrix/linear_solve.h"

#include <cmath>
#include <optional>

#include "matrix/lu_decomposition.h"
#include "matrix/matrix_extent.h"
#include "matrix/refinement.h"

namespace rtx {

SolveResult SolveMatrixSystem(const MatrixStore& store) {
    SolveResult result;
    const std::optional<int> n = SquareSize(store.matrixA);
    if (!n) return {MatrixStatus::NotSquare, 0, {}};
    result.size = *n;
    if (!AllFinite(store.matrixA, *n, *n) || !AllFinite(store.rhs, *n)) {
        result.status = MatrixStatus::NotRepresentable;
        return result;
    }
    const LuDecomposition lu = DecomposeLu(store.matrixA, *n);
    if (lu.overflowed) {
        result.status = MatrixStatus::NotRepresentable;
        return result;
    }
    if (lu.singular) {
        result.status = MatrixStatus::Singular;
        return result;
    }
    result.x = SolveRefined(store.matrixA, lu, store.rhs);
    if (!AllFinite(result.x, *n)) result.status = MatrixStatus::NotRepresentable;
    return result;
}

DeterminantResult Determinant(const MatrixCells& a) {
    const std::optional<int> n = SquareSize(a);
    if (!n) return {MatrixStatus::NotSquare, 0.0};
    if (!AllFinite(a, *n, *n)) return {MatrixStatus::NotRepresentable, 0.0};
    const LuDecomposition lu = DecomposeLu(a, *n);
    if (lu.overflowed) return {MatrixStatus::NotRepresentable, 0.0};
    if (lu.singular) return {MatrixStatus::Ok, 0.0};
    const double value = RefinedDeterminant(a, lu);
    if (!std::isfinite(value)) return {MatrixStatus::NotRepresentable, 0.0};
    return {MatrixStatus::Ok, value};
}

InverseResult InvertMatrix(const MatrixCells& a) {
    InverseResult result;
    const std::optional<int> n = SquareSize(a);
    if (!n) return {MatrixStatus::NotSquare, {}};
    if (!AllFinite(a, *n, *n)) return {MatrixStatus::NotRepresentable, {}};
    const LuDecomposition lu = DecomposeLu(a, *n);
    if (lu.overflowed) return {MatrixStatus::NotRepresentable, {}};
    if (lu.singular) return {MatrixStatus::Singular, {}};
    for (int column = 1; column <= *n; ++column) {
        ColumnVector unit{};
        unit[column] = 1.0;
        const ColumnVector x = SolveRefined(a, lu, unit);
        for (int row = 1; row <= *n; ++row) result.inverse[row][column] = x[row];
    }
    if (!AllFinite(result.inverse, *n, *n)) return {MatrixStatus::NotRepresentable, {}};
    return result;
}

}  // namespace rtx
