#include "matrix/householder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Within 2^±450 the squares of nine elements and their sums stay normal doubles.
constexpr int kLargestUnscaledExponent = 450;

int ScaleExponent(const MatrixCells& a, int n) {
    double largest = 0.0;
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column) largest = std::max(largest, std::fabs(a[row][column]));
    if (largest == 0.0) return 0;
    const int exponent = std::ilogb(largest);
    return std::abs(exponent) > kLargestUnscaledExponent ? exponent : 0;
}

MatrixCells Scaled(MatrixCells a, int n, int exponent) {
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column) a[row][column] = std::ldexp(a[row][column], exponent);
    return a;
}

}  // namespace

HouseholderResult HouseholderReduceScaled(const MatrixCells& a) {
    const std::optional<int> n = SquareSize(a);
    if (!n || *n < 2 || !IsSymmetric(a, *n)) return {MatrixStatus::NotSymmetric, 0, {}, 0};
    if (!AllFinite(a, *n, *n)) return {MatrixStatus::NotRepresentable, 0, {}, 0};
    const int exponent = ScaleExponent(a, *n);
    HouseholderResult result{MatrixStatus::Ok, *n, Scaled(a, *n, -exponent), exponent};
    for (int s = 1; s <= *n - 2; ++s) ReduceColumn(result.tridiagonal, s, *n);
    if (!AllFinite(result.tridiagonal, *n, *n)) return {MatrixStatus::NotRepresentable, 0, {}, 0};
    return result;
}

HouseholderResult HouseholderReduce(const MatrixCells& a) {
    HouseholderResult result = HouseholderReduceScaled(a);
    if (result.status != MatrixStatus::Ok) return result;
    result.tridiagonal = Scaled(result.tridiagonal, result.size, result.exponent);
    result.exponent = 0;
    if (!AllFinite(result.tridiagonal, result.size, result.size))
        return {MatrixStatus::NotRepresentable, 0, {}, 0};
    return result;
}

}  // namespace rtx
