#include "numerics/polynomial_fit.h"

#include <Eigen/QR>
#include <algorithm>
#include <cmath>

namespace rtx {

namespace {

// The affine map t = (x - centre) / scale that takes [min x, max x] to [-1, 1].
struct Scaling {
    double centre = 0.0;
    double scale = 1.0;
};

Scaling ScalingOf(std::span<const double> x) {
    const auto [lowest, highest] = std::minmax_element(x.begin(), x.end());
    // Halves first: the sum and the difference of two large values would overflow.
    return Scaling{*lowest / 2.0 + *highest / 2.0, *highest / 2.0 - *lowest / 2.0};
}

double Binomial(int n, int k) {
    double value = 1.0;
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

// a_j = sum over k >= j of beta_k / scale^k * C(k, j) * (-centre)^(k - j),
// the powers of (x - centre) / scale multiplied out.
FitCoefficients MonomialCoefficients(const Eigen::VectorXd& beta, const Scaling& scaling) {
    FitCoefficients fit;
    const int terms = static_cast<int>(beta.size());
    for (int k = 0; k < terms; ++k) {
        const double scaled = beta(k) / std::pow(scaling.scale, k);
        for (int j = 0; j <= k; ++j)
            fit.a[static_cast<std::size_t>(j)] += scaled * Binomial(k, j) * std::pow(-scaling.centre, k - j);
    }
    return fit;
}

// The coefficients hold degrees 1 to 6 only.
int ValidDegree(int degree) { return std::clamp(degree, 1, kMaxPolynomialDegree); }

}  // namespace

FitOutcome FitPolynomial(XYSamples data, int degree, FitCoefficients& fit) {
    degree = ValidDegree(degree);
    const std::size_t n = data.size();
    const auto x = data.x.first(n);
    const auto y = data.y.first(n);
    const auto terms = static_cast<std::size_t>(degree) + 1;
    if (auto refusal = CheckFitInput(x, y, terms)) return FitOutcome{refusal};

    const Scaling scaling = ScalingOf(x);
    if (!(scaling.scale > 0.0)) return FitRefused(kFitOutOfRange);  // a range below the smallest double
    const auto rows = static_cast<Eigen::Index>(n);
    const auto columns = static_cast<Eigen::Index>(terms);
    Eigen::MatrixXd vandermonde(rows, columns);
    Eigen::VectorXd values(rows);
    for (Eigen::Index i = 0; i < rows; ++i) {
        const double t = (x[static_cast<std::size_t>(i)] - scaling.centre) / scaling.scale;
        vandermonde(i, 0) = 1.0;
        for (Eigen::Index k = 1; k < columns; ++k) vandermonde(i, k) = vandermonde(i, k - 1) * t;
        values(i) = y[static_cast<std::size_t>(i)];
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(vandermonde);
    if (qr.rank() < columns) return FitRefused(kTooFewDistinctX);
    const Eigen::VectorXd beta = qr.solve(values);
    FitCoefficients result = MonomialCoefficients(beta, scaling);
    result.centred = {scaling.centre, scaling.scale, {}};
    for (Eigen::Index k = 0; k < columns; ++k) result.centred.b[static_cast<std::size_t>(k)] = beta(k);
    const auto finite = [](const auto& c) {
        return std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); });
    };
    if (!finite(result.a) || !finite(result.centred.b)) return FitRefused(kFitOutOfRange);
    fit = result;
    return FitOutcome{};
}

double EvaluatePolynomial(const FitCoefficients& fit, double x) {
    const CentredPolynomial& centred = fit.centred;
    const bool kept = centred.scale > 0.0;
    const double t = kept ? (x - centred.centre) / centred.scale : x;
    const auto& coefficients = kept ? centred.b : fit.a;
    double value = 0.0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) value = value * t + *c;
    return value;
}

FitErrors PolynomialFitErrors(XYSamples data, int degree, const FitCoefficients& fit) {
    return ResidualErrors(data, static_cast<std::size_t>(ValidDegree(degree)) + 1,
                          [&](double x) { return EvaluatePolynomial(fit, x); });
}

std::vector<std::string> PolynomialFitLines(int degree, const FitCoefficients& fit, const FitErrors& errors) {
    std::vector<std::string> lines{"Ausgleichs-Funktion P(x) = ", " "};
    for (int k = ValidDegree(degree); k >= 0; --k) {
        const std::string power = k >= 2 ? "x^" + std::to_string(k) : k == 1 ? "x" : "";
        lines.push_back("  " + CoefficientText(fit.a[static_cast<std::size_t>(k)]) + power);
    }
    lines.insert(lines.end(), {" ", SseLine(errors), " ", DeviationLine(errors)});
    return lines;
}

}  // namespace rtx
