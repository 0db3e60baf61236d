#include "matrix/refinement.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace rtx {

namespace {

constexpr int kRefinementSteps = 3;
constexpr double kLargestCorrection = 0.5;  // beyond it the first-order correction means nothing

// Sum of products kept in two parts (error-free transformations): as exact
// as if computed in twice the precision, then rounded.
class CompensatedSum {
public:
    void AddProduct(double x, double y) {
        const double product = x * y;
        const double productError = std::fma(x, y, -product);
        const double sum = sum_ + product;
        const double z = sum - sum_;
        error_ += (sum_ - (sum - z)) + (product - z) + productError;
        sum_ = sum;
    }
    double Value() const { return sum_ + error_; }

private:
    double sum_ = 0.0;
    double error_ = 0.0;
};

double LargestMagnitude(const ColumnVector& v, int n) {
    double largest = 0.0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(v[i]));
    return largest;
}

ColumnVector Residual(const MatrixCells& a, const ColumnVector& x, const ColumnVector& b, int n) {
    ColumnVector r{};
    for (int row = 1; row <= n; ++row) {
        CompensatedSum sum;
        sum.AddProduct(b[row], 1.0);
        for (int column = 1; column <= n; ++column) sum.AddProduct(a[row][column], -x[column]);
        r[row] = sum.Value();
    }
    return r;
}

// A - P^T·L·U with its rows in A's order.
MatrixCells FactorError(const MatrixCells& a, const LuDecomposition& lu) {
    const int n = lu.size;
    MatrixCells permuted = a;
    for (int p = 1; p <= n; ++p) std::swap(permuted[p], permuted[lu.pivotRow[p]]);
    MatrixCells error{};
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            CompensatedSum sum;
            sum.AddProduct(permuted[row][column], 1.0);
            for (int k = 1; k <= std::min(row, column); ++k) {
                const double l = k == row ? 1.0 : lu.lu[row][k];
                sum.AddProduct(l, -lu.lu[k][column]);
            }
            error[row][column] = sum.Value();
        }
    }
    for (int p = n; p >= 1; --p) std::swap(error[p], error[lu.pivotRow[p]]);
    return error;
}

}  // namespace

ColumnVector SolveRefined(const MatrixCells& a, const LuDecomposition& lu, const ColumnVector& b) {
    const int n = lu.size;
    ColumnVector x = SolveWithLu(lu, b);
    double lastCorrection = INFINITY;
    for (int step = 0; step < kRefinementSteps; ++step) {
        const ColumnVector d = SolveWithLu(lu, Residual(a, x, b, n));
        const double correction = LargestMagnitude(d, n);
        // A correction that does not shrink clearly is noise: keep x.
        if (!(correction <= 0.5 * lastCorrection)) break;
        for (int i = 1; i <= n; ++i) x[i] += d[i];
        if (correction <= DBL_EPSILON * LargestMagnitude(x, n)) break;
        lastCorrection = correction;
    }
    return x;
}

double RefinedDeterminant(const MatrixCells& a, const LuDecomposition& lu) {
    const int n = lu.size;
    double det = lu.sign;
    for (int p = 1; p <= n; ++p) det *= lu.lu[p][p];
    const MatrixCells error = FactorError(a, lu);
    double trace = 0.0;
    for (int column = 1; column <= n; ++column) {
        ColumnVector e{};
        for (int row = 1; row <= n; ++row) e[row] = error[row][column];
        trace += SolveWithLu(lu, e)[column];
    }
    if (std::fabs(trace) < kLargestCorrection) det += det * trace;
    return det;
}

}  // namespace rtx
