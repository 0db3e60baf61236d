// Accuracy of the matrix window's solver, inverse, determinant and
// eigenvalues against LAPACK on the same inputs. Errors are normwise and
// relative to a reference computed in 128-bit floating point (solve,
// inverse, determinant) or to LAPACK's dsyev (eigenvalues). Not a test:
// run it by hand (make accuracy) and read the worst ratios.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "matrix/linear_solve.h"
#include "matrix/lu_decomposition.h"
#include "matrix/symmetric_eigenvalues.h"

extern "C" {
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
            int* info);
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork,
             int* info);
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
            double* work, const int* lwork, int* info);
}

namespace {

using rtx::ColumnVector;
using rtx::MatrixCells;
using Quad = __float128;

constexpr double kErrorFloor = 1e-15;
constexpr double kEigenTolerance = 1e-12;
constexpr int kEigenIterations = 100000;

struct Case {
    std::string name;
    int n = 0;
    MatrixCells a{};
    ColumnVector b{};
};

Quad QuadAbs(Quad x) { return x < 0 ? -x : x; }

// Column-major copy of rows and columns 1..n for LAPACK.
std::vector<double> ColumnMajor(const MatrixCells& a, int n) {
    std::vector<double> m(static_cast<std::size_t>(n * n));
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) m[static_cast<std::size_t>((c - 1) * n + (r - 1))] = a[r][c];
    return m;
}

// The reference: LU with partial pivoting in 128-bit floating point.
struct QuadLu {
    int n = 0;
    std::vector<std::vector<Quad>> lu;
    std::vector<int> pivot;
    Quad det = 1;
    bool singular = false;

    QuadLu(const MatrixCells& a, int size)
        : n(size), lu(static_cast<std::size_t>(size + 1)), pivot(static_cast<std::size_t>(size + 1)) {
        for (int r = 1; r <= n; ++r) {
            lu[static_cast<std::size_t>(r)].assign(static_cast<std::size_t>(n + 1), 0);
            for (int c = 1; c <= n; ++c)
                lu[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = a[r][c];
        }
        for (int p = 1; p <= n; ++p) {
            int best = p;
            for (int r = p + 1; r <= n; ++r)
                if (QuadAbs(At(r, p)) > QuadAbs(At(best, p))) best = r;
            pivot[static_cast<std::size_t>(p)] = best;
            if (best != p) {
                std::swap(lu[static_cast<std::size_t>(p)], lu[static_cast<std::size_t>(best)]);
                det = -det;
            }
            if (At(p, p) == 0) {
                singular = true;
                det = 0;
                return;
            }
            det *= At(p, p);
            for (int r = p + 1; r <= n; ++r) {
                const Quad f = At(r, p) / At(p, p);
                At(r, p) = f;
                for (int c = p + 1; c <= n; ++c) At(r, c) -= f * At(p, c);
            }
        }
    }
    Quad& At(int r, int c) { return lu[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    std::vector<Quad> Solve(std::vector<Quad> x) {
        for (int p = 1; p <= n; ++p)
            std::swap(x[static_cast<std::size_t>(p)],
                      x[static_cast<std::size_t>(pivot[static_cast<std::size_t>(p)])]);
        for (int r = 2; r <= n; ++r)
            for (int c = 1; c < r; ++c)
                x[static_cast<std::size_t>(r)] -= At(r, c) * x[static_cast<std::size_t>(c)];
        for (int r = n; r >= 1; --r) {
            for (int c = r + 1; c <= n; ++c)
                x[static_cast<std::size_t>(r)] -= At(r, c) * x[static_cast<std::size_t>(c)];
            x[static_cast<std::size_t>(r)] /= At(r, r);
        }
        return x;
    }
};

// max |x_i - ref_i| / max |ref_i| over i = 1..n.
double RelativeError(const std::vector<double>& x, const std::vector<Quad>& ref) {
    Quad diff = 0, size = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        diff = std::max(diff, QuadAbs(Quad(x[i]) - ref[i]));
        size = std::max(size, QuadAbs(ref[i]));
    }
    return size == 0 ? static_cast<double>(diff) : static_cast<double>(diff / size);
}

struct Worst {
    const char* operation;
    int cases = 0;
    int skipped = 0;
    int over = 0;
    double ratio = 0;
    double ours = 0;
    double lapack = 0;
    std::string where;
    bool verbose = false;

    void Add(const std::string& name, double oursError, double lapackError) {
        ++cases;
        const double r = oursError / std::max(lapackError, kErrorFloor);
        if (r > 10) ++over;
        if (name.rfind("Hilbert", 0) == 0 && verbose)
            std::printf("  %-12s %-10s ours %.3g, LAPACK %.3g\n", operation, name.c_str(), oursError,
                        lapackError);
        if (r > ratio) {
            ratio = r;
            ours = oursError;
            lapack = lapackError;
            where = name;
        }
    }
    void Print() const {
        std::printf(
            "%-12s %4d cases, %3d called singular and skipped, %d above 10; worst ratio %.3g (ours %.3g, "
            "LAPACK %.3g) at %s\n",
            operation, cases, skipped, over, ratio, ours, lapack, where.c_str());
    }
};

void CheckSolve(const Case& c, Worst& worst) {
    rtx::MatrixStore store;
    store.matrixA = c.a;
    store.rhs = c.b;
    const rtx::SolveResult ours = rtx::SolveMatrixSystem(store);
    if (ours.status == rtx::MatrixStatus::Singular) {
        ++worst.skipped;
        return;
    }
    const int n = c.n, one = 1;
    std::vector<double> a = ColumnMajor(c.a, n), b(c.b.begin() + 1, c.b.begin() + 1 + n);
    std::vector<int> ipiv(static_cast<std::size_t>(n));
    int info = 0;
    dgesv_(&n, &one, a.data(), &n, ipiv.data(), b.data(), &n, &info);
    QuadLu ref(c.a, n);
    std::vector<Quad> rhs(static_cast<std::size_t>(n + 1));
    for (int i = 1; i <= n; ++i) rhs[static_cast<std::size_t>(i)] = c.b[i];
    const std::vector<Quad> x = ref.Solve(rhs);
    const std::vector<Quad> exact(x.begin() + 1, x.end());
    const std::vector<double> mine(ours.x.begin() + 1, ours.x.begin() + 1 + n);
    worst.Add(c.name, RelativeError(mine, exact), RelativeError(b, exact));
}

void CheckInverse(const Case& c, Worst& worst) {
    const rtx::InverseResult ours = rtx::InvertMatrix(c.a);
    if (ours.status == rtx::MatrixStatus::Singular) {
        ++worst.skipped;
        return;
    }
    const int n = c.n;
    std::vector<double> a = ColumnMajor(c.a, n);
    std::vector<int> ipiv(static_cast<std::size_t>(n));
    int info = 0;
    dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
    const int lwork = 64 * n;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dgetri_(&n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info);
    QuadLu ref(c.a, n);
    std::vector<double> mine, lapack;
    std::vector<Quad> exact;
    for (int col = 1; col <= n; ++col) {
        std::vector<Quad> unit(static_cast<std::size_t>(n + 1), 0);
        unit[static_cast<std::size_t>(col)] = 1;
        const std::vector<Quad> x = ref.Solve(unit);
        for (int r = 1; r <= n; ++r) {
            exact.push_back(x[static_cast<std::size_t>(r)]);
            mine.push_back(ours.inverse[r][col]);
            lapack.push_back(a[static_cast<std::size_t>((col - 1) * n + (r - 1))]);
        }
    }
    worst.Add(c.name, RelativeError(mine, exact), RelativeError(lapack, exact));
}

void CheckDeterminant(const Case& c, Worst& worst) {
    const rtx::LuDecomposition lu = rtx::DecomposeLu(c.a, c.n);
    if (lu.singular) {
        ++worst.skipped;
        return;
    }
    const rtx::DeterminantResult ours = rtx::Determinant(c.a);
    const int n = c.n;
    std::vector<double> a = ColumnMajor(c.a, n);
    std::vector<int> ipiv(static_cast<std::size_t>(n));
    int info = 0;
    dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
    double det = 1;
    for (int i = 0; i < n; ++i) {
        det *= a[static_cast<std::size_t>(i * n + i)];
        if (ipiv[static_cast<std::size_t>(i)] != i + 1) det = -det;
    }
    const QuadLu ref(c.a, n);
    worst.Add(c.name, RelativeError({ours.value}, {ref.det}), RelativeError({det}, {ref.det}));
}

struct EigenWorst {
    int cases = 0;
    int failed = 0;
    double error = 0;
    std::string where;
};

void CheckEigenvalues(const Case& c, EigenWorst& worst) {
    const rtx::EigenvalueResult ours = rtx::SymmetricEigenvalues(c.a, kEigenIterations, kEigenTolerance);
    ++worst.cases;
    if (ours.status != rtx::MatrixStatus::Ok || ours.count != c.n) {
        ++worst.failed;
        std::printf("eigenvalues of %s failed (status %d)\n", c.name.c_str(), static_cast<int>(ours.status));
        return;
    }
    const int n = c.n;
    std::vector<double> a = ColumnMajor(c.a, n), w(static_cast<std::size_t>(n));
    const int lwork = 64 * n;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    int info = 0;
    dsyev_("N", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
    std::vector<double> mine(ours.values.begin() + 1, ours.values.begin() + 1 + n);
    std::sort(mine.begin(), mine.end());
    double diff = 0, size = 0;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        diff = std::hypot(diff, mine[i] - w[i]);
        size = std::hypot(size, w[i]);
    }
    const double error = size == 0 ? diff : diff / size;
    if (error > worst.error) {
        worst.error = error;
        worst.where = c.name;
    }
}

Case Hilbert(int n) {
    Case c{"Hilbert " + std::to_string(n), n, {}, {}};
    for (int r = 1; r <= n; ++r) {
        for (int col = 1; col <= n; ++col) c.a[r][col] = 1.0 / (r + col - 1);
        c.b[r] = 1.0;
    }
    return c;
}

Case Tridiagonal(int n) {
    Case c{"tridiag(-1,4,-1) " + std::to_string(n), n, {}, {}};
    for (int r = 1; r <= n; ++r) {
        c.a[r][r] = 4;
        if (r > 1) c.a[r][r - 1] = c.a[r - 1][r] = -1;
        c.b[r] = r;
    }
    return c;
}

// Uniform elements in (-1, 1), made symmetric on request; every element
// is non-zero, so the extent is n x n.
Case Random(std::mt19937_64& rng, int n, bool symmetric, int index) {
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Case c{(symmetric ? "random symmetric " : "random ") + std::to_string(n) + " #" + std::to_string(index),
           n,
           {},
           {}};
    for (int r = 1; r <= n; ++r) {
        for (int col = 1; col <= n; ++col) c.a[r][col] = uniform(rng);
        c.b[r] = uniform(rng);
    }
    if (symmetric)
        for (int r = 1; r <= n; ++r)
            for (int col = 1; col < r; ++col) c.a[r][col] = c.a[col][r];
    return c;
}

std::string Delta(double delta) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0e", delta);
    return text;
}

// The last row the sum of the others plus a perturbation delta.
Case NearSingular(std::mt19937_64& rng, int n, double delta, int index) {
    Case c = Random(rng, n, false, index);
    c.name = "near-singular " + std::to_string(n) + " delta " + Delta(delta) + " #" + std::to_string(index);
    for (int col = 1; col <= n; ++col) {
        double sum = 0;
        for (int r = 1; r < n; ++r) sum += c.a[r][col];
        c.a[n][col] = sum + (col == 1 ? delta : 0.0);
    }
    return c;
}

}  // namespace

int main() {
    std::mt19937_64 rng(20261223);
    std::vector<Case> general, symmetric;
    for (int n = 1; n <= 9; ++n) {
        for (int i = 0; i < 200; ++i) general.push_back(Random(rng, n, false, i));
        general.push_back(Tridiagonal(n));
    }
    for (int n = 5; n <= 9; ++n) general.push_back(Hilbert(n));
    for (int n = 3; n <= 9; ++n)
        for (double delta : {1e-6, 1e-10, 1e-13, 1e-15})
            for (int i = 0; i < 20; ++i) general.push_back(NearSingular(rng, n, delta, i));

    for (int n = 2; n <= 9; ++n) {
        for (int i = 0; i < 200; ++i) symmetric.push_back(Random(rng, n, true, i));
        symmetric.push_back(Tridiagonal(n));
    }
    for (int n = 5; n <= 9; ++n) symmetric.push_back(Hilbert(n));

    Worst solve{"solve", 0, 0, 0, 0, 0, 0, "", true}, inverse{"inverse", 0, 0, 0, 0, 0, 0, "", true},
        determinant{"determinant", 0, 0, 0, 0, 0, 0, "", true};
    // The same without the matrices singular up to a few digits, where both
    // errors are rounding noise.
    Worst wellPosedSolve{"solve", 0, 0, 0, 0, 0, 0, ""}, wellPosedInverse{"inverse", 0, 0, 0, 0, 0, 0, ""},
        wellPosedDeterminant{"determinant", 0, 0, 0, 0, 0, 0, ""};
    for (const Case& c : general) {
        CheckSolve(c, solve);
        CheckInverse(c, inverse);
        CheckDeterminant(c, determinant);
        if (c.name.rfind("near-singular", 0) == 0) continue;
        CheckSolve(c, wellPosedSolve);
        CheckInverse(c, wellPosedInverse);
        CheckDeterminant(c, wellPosedDeterminant);
    }
    EigenWorst eigen;
    for (const Case& c : symmetric) CheckEigenvalues(c, eigen);

    std::printf("Normwise relative errors against a 128-bit reference; ratio = ours / max(LAPACK, %g)\n",
                kErrorFloor);
    solve.Print();
    inverse.Print();
    determinant.Print();
    std::printf("Without the near-singular matrices:\n");
    wellPosedSolve.Print();
    wellPosedInverse.Print();
    wellPosedDeterminant.Print();
    std::printf(
        "eigenvalues  %4d cases, %d failed; worst relative error against dsyev %.3g at %s (tolerance %g)\n",
        eigen.cases, eigen.failed, eigen.error, eigen.where.c_str(), kEigenTolerance);
    const bool met = solve.ratio <= 10 && inverse.ratio <= 10 && determinant.ratio <= 10 &&
                     eigen.error <= 1e-9 && eigen.failed == 0;
    std::printf("%s\n", met ? "goal met" : "GOAL MISSED");
    return met ? 0 : 1;
}
