#include "matrix/symmetric_eigenvalues.h"

#include <cmath>
#include <vector>

#include "matrix/householder.h"

namespace rtx {

namespace {

// The tridiagonal matrix: d_k on the diagonal, e_k between rows k-1 and k.
struct Tridiagonal {
    ColumnVector d{};
    ColumnVector e{};
};

// Rows lo..hi still to be iterated, with the shift already taken off them.
struct Block {
    int lo = 1;
    int hi = 0;
    double shift = 0.0;
};

struct Roots {
    double r1 = 0.0;
    double r2 = 0.0;
};

// The eigenvalues of the trailing 2 x 2 block [[d_{m-1}, e_m], [e_m, d_m]].
// The discriminant (d_m - d_{m-1})^2 + 4 e_m^2 equals v^2 - 4N but cannot
// turn negative by rounding.
Roots TrailingRoots(const Tridiagonal& t, int m) {
    const double v = -(t.d[m] + t.d[m - 1]);
    const double n = t.d[m] * t.d[m - 1] - t.e[m] * t.e[m];
    const double w = std::hypot(t.d[m] - t.d[m - 1], 2.0 * t.e[m]);
    if (v <= 0.0) {
        if (w - v == 0.0) return {0.0, 0.0};  // both elements and the coupling are 0
        return {(w - v) / 2.0, 2.0 * n / (w - v)};
    }
    return {-2.0 * n / (v + w), -(v + w) / 2.0};
}

// One QR step T - QR, T <- RQ on rows lo..hi, with Givens rotations.
void QrStep(Tridiagonal& t, int lo, int hi) {
    MatrixCells m{};
    for (int k = lo; k <= hi; ++k) {
        m[k][k] = t.d[k];
        if (k > lo) m[k][k - 1] = m[k - 1][k] = t.e[k];
    }
    std::array<double, kMatrixSize + 1> cosines{};
    std::array<double, kMatrixSize + 1> sines{};
    for (int k = lo; k < hi; ++k) {
        const double x = m[k][k];
        const double y = m[k + 1][k];
        const double r = std::hypot(x, y);
        const double c = r == 0.0 ? 1.0 : x / r;
        const double s = r == 0.0 ? 0.0 : y / r;
        cosines[k] = c;
        sines[k] = s;
        for (int j = lo; j <= hi; ++j) {
            const double upper = m[k][j];
            const double lower = m[k + 1][j];
            m[k][j] = c * upper + s * lower;
            m[k + 1][j] = -s * upper + c * lower;
        }
    }
    for (int k = lo; k < hi; ++k) {
        const double c = cosines[k];
        const double s = sines[k];
        for (int i = lo; i <= hi; ++i) {
            const double left = m[i][k];
            const double right = m[i][k + 1];
            m[i][k] = c * left + s * right;
            m[i][k + 1] = -s * left + c * right;
        }
    }
    for (int k = lo; k <= hi; ++k) {
        t.d[k] = m[k][k];
        if (k > lo) t.e[k] = m[k][k - 1];
    }
}

class Iteration {
public:
    Iteration(const Tridiagonal& t, int maxIterations, double tolerance)
        : t_(t), limit_(maxIterations), tolerance_(tolerance) {}

    MatrixStatus Run(int n, EigenvalueResult& result) {
        std::vector<Block> pending{{1, n, 0.0}};
        while (!pending.empty()) {
            Block block = pending.back();
            pending.pop_back();
            const MatrixStatus status = Iterate(block, pending, result);
            if (status != MatrixStatus::Ok) return status;
        }
        return MatrixStatus::Ok;
    }

private:
    bool Negligible(int k) const { return std::fabs(t_.e[k]) < tolerance_; }

    static void Emit(EigenvalueResult& result, double value) { result.values[++result.count] = value; }

    // Works on one block until its eigenvalues are found or the limit is hit.
    MatrixStatus Iterate(Block b, std::vector<Block>& pending, EigenvalueResult& result) {
        while (b.hi >= b.lo) {
            if (b.hi == b.lo) {
                Emit(result, t_.d[b.lo] + b.shift);
                return MatrixStatus::Ok;
            }
            if (Negligible(b.hi)) {
                Emit(result, t_.d[b.hi--] + b.shift);
                continue;
            }
            if (Negligible(b.lo + 1)) {
                Emit(result, t_.d[b.lo++] + b.shift);
                continue;
            }
            if (SplitInside(b, pending)) continue;
            const Roots roots = TrailingRoots(t_, b.hi);
            if (b.hi - b.lo == 1) {
                Emit(result, roots.r1 + b.shift);
                Emit(result, roots.r2 + b.shift);
                return MatrixStatus::Ok;
            }
            if (++iterations_ > limit_) return MatrixStatus::IterationLimit;
            const double dm = t_.d[b.hi];
            const double mu = std::fabs(dm - roots.r2) < std::fabs(dm - roots.r1) ? roots.r2 : roots.r1;
            if (!std::isfinite(mu)) return MatrixStatus::NotRepresentable;  // the elements overflow
            for (int k = b.lo; k <= b.hi; ++k) t_.d[k] -= mu;
            b.shift += mu;
            QrStep(t_, b.lo, b.hi);
        }
        return MatrixStatus::Ok;
    }

    // An element inside the block below the tolerance: the rows from it on
    // become a block of their own.
    bool SplitInside(Block& b, std::vector<Block>& pending) const {
        for (int k = b.hi - 1; k >= b.lo + 2; --k) {
            if (!Negligible(k)) continue;
            pending.push_back({k, b.hi, b.shift});
            b.hi = k - 1;
            return true;
        }
        return false;
    }

    Tridiagonal t_;
    int limit_;
    double tolerance_;
    int iterations_ = 0;
};

}  // namespace

EigenvalueResult SymmetricEigenvalues(const MatrixCells& a, int maxIterations, double tolerance) {
    EigenvalueResult result;
    // The iteration runs on the scaled form, with the tolerance scaled alike.
    const HouseholderResult reduced = HouseholderReduceScaled(a);
    if (reduced.status != MatrixStatus::Ok) {
        result.status = reduced.status;
        return result;
    }
    const int n = reduced.size;
    Tridiagonal t;
    for (int k = 1; k <= n; ++k) {
        t.d[k] = reduced.tridiagonal[k][k];
        if (k > 1) t.e[k] = reduced.tridiagonal[k][k - 1];
    }
    Iteration iteration(t, maxIterations, std::ldexp(tolerance, -reduced.exponent));
    result.status = iteration.Run(n, result);
    if (result.status != MatrixStatus::Ok) {
        result.count = 0;
        return result;
    }
    for (int k = 1; k <= result.count; ++k) {
        result.values[k] = std::ldexp(result.values[k], reduced.exponent);
        if (!std::isfinite(result.values[k])) return {MatrixStatus::NotRepresentable, 0, {}};
    }
    return result;
}

int IterationLimitOf(double typed) {
    if (!(typed > 0.0)) return 0;
    if (typed >= kLargestIterationLimit) return kLargestIterationLimit;
    return static_cast<int>(typed);
}

}  // namespace rtx
