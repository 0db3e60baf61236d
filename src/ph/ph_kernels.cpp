#include "ph/ph_kernels.h"

#include <cmath>
#include <cstddef>

#include "ph/ph_constants.h"

namespace rtx {

namespace {

// Polynomials as coefficients in ascending powers.
using Polynomial = std::vector<double>;

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
    Polynomial product(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
    }
    return product;
}

Polynomial Add(Polynomial a, const Polynomial& b, double factor) {
    if (a.size() < b.size()) a.resize(b.size(), 0.0);
    for (std::size_t i = 0; i < b.size(); ++i) a[i] += factor * b[i];
    return a;
}

double Evaluate(const Polynomial& p, double x) {
    double value = 0.0;
    for (std::size_t i = p.size(); i-- > 0;) value = value * x + p[i];
    return value;
}

Polynomial Derivative(const Polynomial& p) {
    Polynomial d(p.size() > 1 ? p.size() - 1 : 1, 0.0);
    for (std::size_t i = 1; i < p.size(); ++i) d[i - 1] = static_cast<double>(i) * p[i];
    return d;
}

// The start of a later pass; with equal constants the last x stays.
double PassStart(double last, double a, double b, double whenAbove, double whenBelow) {
    if (a > b) return whenAbove;
    if (a < b) return whenBelow;
    return last;
}

}  // namespace

double WeakRoot(double k, double c, double bound) {
    if (k >= bound) return std::sqrt((k / 2) * (k / 2) + k * c) - k / 2;
    return std::sqrt(k * c);
}

double AmpholyteNewton(double pk1, double pk2, double pkx, double c) {
    const double k1 = FromPk(pk1);
    const double k2 = FromPk(pk2);
    const double kx = FromPk(pkx);
    const auto f = [=](double x) {
        return std::pow(x, 4) + (k1 + c) * std::pow(x, 3) + (k1 * k2 - kKw) * x * x -
               (c * k1 * k2 + k1 * kKw) * x - k1 * k2 * kKw;
    };
    const auto df = [=](double x) {
        return 4 * std::pow(x, 3) + 3 * (k1 + c) * x * x + 2 * (k1 * k2 - kKw) * x - (c * k1 * k2 + k1 * kKw);
    };
    constexpr int kSteps = 24;
    NewtonRun run = RunNewton(f, df, PassStart(1e-6, k2, kx, 0.1, 1e-12), kSteps);
    if (run.x <= 0) run = RunNewton(f, df, PassStart(run.x, k2, kx, 0.001, 1e-10), kSteps);
    if (run.x <= 0) run = RunNewton(f, df, PassStart(run.x, k2, kx, 1e-5, 1e-7), kSteps);
    if (!Settled(run, 0.001)) return 0.0;
    return PFromConcentration(run.x);
}

double SaltNewton(double pka, double pkb, double c) {
    const double ka = FromPk(pka);
    const double kb = FromPk(pkb);
    const double a4 = kb;
    const double a3 = ka * kb + c * kb + kKw;
    const double a2 = ka * kKw - kb * kKw;
    const double a1 = -kKw * (ka * kb + kKw + c * ka);
    const double a0 = -ka * kKw * kKw;
    const auto f = [=](double x) {
        return a4 * std::pow(x, 4) + a3 * std::pow(x, 3) + a2 * x * x + a1 * x + a0;
    };
    const auto df = [=](double x) { return 4 * a4 * std::pow(x, 3) + 3 * a3 * x * x + 2 * a2 * x + a1; };
    constexpr int kSteps = 99;
    const auto failed = [](const NewtonRun& run) { return run.x <= 0 || !(run.lastStep <= 1e-4); };
    // The first pass starts at 1e-6 only when both constants are equal.
    NewtonRun run = RunNewton(f, df, PassStart(1e-6, pka, pkb, 1e-8, 1e-5), kSteps);
    if (failed(run)) run = RunNewton(f, df, PassStart(run.x, pka, pkb, 1e-10, 0.001), kSteps);
    if (failed(run)) run = RunNewton(f, df, PassStart(run.x, pka, pkb, 1e-12, 0.1), kSteps);
    if (!Settled(run, 0.001)) return 0.0;
    return PFromConcentration(run.x);
}

std::vector<double> CumulativeConstants(const double* pk, int n) {
    std::vector<double> beta{1.0};
    for (int k = 1; k <= n; ++k) beta.push_back(beta.back() * FromPk(pk[k - 1]));
    return beta;
}

NewtonRun PolyproticNewton(const std::vector<double>& beta, double c, double start) {
    const int n = static_cast<int>(beta.size()) - 1;
    const auto f = [&](double x) {
        double sum = 0.0;
        for (int k = 0; k <= n; ++k) {
            sum += beta[static_cast<std::size_t>(k)] * std::pow(x, n - k) * (x * x - k * x * c - kKw);
        }
        return sum;
    };
    const auto df = [&](double x) {
        double sum = 0.0;
        for (int k = 0; k <= n; ++k) {
            sum += beta[static_cast<std::size_t>(k)] * std::pow(x, n - k - 1) *
                   ((n - k + 2) * x * x - k * c * (n - k + 1) * x - (n - k) * kKw);
        }
        return sum;
    };
    return RunNewton(f, df, start, 99);
}

NewtonRun OneStepAcidNewton(double ka, double c, double start) {
    const auto f = [=](double x) { return std::pow(x, 3) + ka * x * x - (ka * c + kKw) * x - ka * kKw; };
    const auto df = [=](double x) { return 3 * x * x + 2 * ka * x - (ka * c + kKw); };
    return RunNewton(f, df, start, 29);
}

NewtonRun AcidWithBaseNewton(const std::vector<double>& beta, double ca, double kb, double cb, double start) {
    const std::size_t n = beta.size() - 1;
    // Q = sum beta_j x^(n-j), S = sum j beta_j x^(n-j): the acid's species and its protons given off.
    Polynomial q(n + 1, 0.0);
    Polynomial s(n + 1, 0.0);
    for (std::size_t j = 0; j <= n; ++j) {
        q[n - j] = beta[j];
        s[n - j] = static_cast<double>(j) * beta[j];
    }
    const Polynomial baseTerm{kKw, kb};  // Kb x + Kw
    // x + Cb Kb x/(Kb x + Kw) - Kw/x - Ca S/Q, multiplied by x (Kb x + Kw) Q.
    Polynomial balance = Multiply(Multiply(Polynomial{0.0, 0.0, 1.0}, baseTerm), q);
    balance = Add(balance, Multiply(Polynomial{0.0, 0.0, cb * kb}, q), 1.0);
    balance = Add(balance, Multiply(baseTerm, q), -kKw);
    balance = Add(balance, Multiply(Multiply(Polynomial{0.0, 1.0}, baseTerm), s), -ca);
    const Polynomial slope = Derivative(balance);
    return RunNewton([&](double x) { return Evaluate(balance, x); },
                     [&](double x) { return Evaluate(slope, x); }, start, 200);
}

}  // namespace rtx
