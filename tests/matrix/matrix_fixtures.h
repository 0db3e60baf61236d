#pragma once
// Small matrices written as rows, for the matrix tests.

#include <cstddef>
#include <vector>

#include "matrix/matrix_store.h"

namespace rtx::testing {

using Rows = std::vector<std::vector<double>>;

inline MatrixCells CellsOf(const Rows& rows) {
    MatrixCells cells{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) cells[r + 1][c + 1] = rows[r][c];
    return cells;
}

inline ColumnVector VectorOf(const std::vector<double>& values) {
    ColumnVector v{};
    for (std::size_t i = 0; i < values.size(); ++i) v[i + 1] = values[i];
    return v;
}

inline MatrixStore SystemOf(const Rows& a, const std::vector<double>& b = {}) {
    MatrixStore store;
    store.matrixA = CellsOf(a);
    store.rhs = VectorOf(b);
    return store;
}

inline Rows Tridiagonal4() { return {{4, -1, 0, 0}, {-1, 4, -1, 0}, {0, -1, 4, -1}, {0, 0, -1, 4}}; }

}  // namespace rtx::testing
