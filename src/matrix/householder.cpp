#include "matrix/householder.h"

#include <cmath>
#include <optional>

#include "matrix/lu_decomposition.h"
#include "matrix/matrix_extent.h"

namespace rtx {

namespace {

bool IsSymmetric(const MatrixCells& a, int n) {
    for (int row = 2; row <= n; ++row)
        for (int column = 1; column < row; ++column)
            if (!(a[row][column] == a[column][row])) return false;
    return true;
}

// One reflection that clears column s below its subdiagonal element (and
// row s right of it), keeping the matrix symmetric.
void ReduceColumn(MatrixCells& a, int s, int n) {
    double sigma = 0.0;
    for (int p = s + 1; p <= n; ++p) sigma += a[p][s] * a[p][s];
    double alpha = std::sqrt(sigma);
    if (std::fabs(a[s + 1][s]) > 1e-20) alpha = std::copysign(alpha, a[s + 1][s]);
    const double h = alpha * (a[s + 1][s] + alpha);
    if (h == 0.0) return;  // the column is reduced already (sigma = 0)

    ColumnVector v{};
    v[s + 1] = a[s + 1][s] + alpha;
    for (int r = s + 2; r <= n; ++r) v[r] = a[r][s];
    ColumnVector p{};
    for (int r = s; r <= n; ++r) {
        double sum = 0.0;
        for (int q = s + 1; q <= n; ++q) sum += a[r][q] * v[q];
        p[r] = sum / h;
    }
    double k = 0.0;
    for (int q = s + 1; q <= n; ++q) k += v[q] * p[q];
    ColumnVector q{};
    for (int r = s; r <= n; ++r) q[r] = p[r] - v[r] * (0.5 * k) / h;

    for (int r = s + 1; r <= n; ++r)
        for (int c = s + 1; c <= n; ++c) a[r][c] -= v[c] * q[r] + v[r] * q[c];
    for (int r = s + 2; r <= n; ++r) a[s][r] = a[r][s] = 0.0;
    a[s + 1][s] = a[s][s + 1] = a[s + 1][s] - v[s + 1] * q[s];
}

}  // namespace

HouseholderResult HouseholderReduce(const MatrixCells& a) {
    const std::optional<int> n = SquareSize(a);
    if (!n || *n < 2 || !IsSymmetric(a, *n)) return {MatrixStatus::NotSymmetric, 0, {}};
    if (!AllFinite(a, *n, *n)) return {MatrixStatus::NotRepresentable, 0, {}};
    HouseholderResult result{MatrixStatus::Ok, *n, a};
    for (int s = 1; s <= *n - 2; ++s) ReduceColumn(result.tridiagonal, s, *n);
    if (!AllFinite(result.tridiagonal, *n, *n)) return {MatrixStatus::NotRepresentable, 0, {}};
    return result;
}

}  // namespace rtx
