// Every fit, the Simpson integral and the spline on arbitrary pairs: no
// crash, no valid fit with a coefficient out of range, and no result line
// that shows a number that is not finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "numerics/cubic_spline.h"
#include "numerics/line_fit.h"
#include "numerics/model_fit.h"
#include "numerics/polynomial_fit.h"
#include "numerics/simpson_integration.h"

namespace {

constexpr std::size_t kMaxPairs = 500;

void RequireShowable(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        fuzz::Require(line.find("nan") == std::string::npos && line.find("inf") == std::string::npos);
    }
}

void RequireFinite(const rtx::FitCoefficients& fit) {
    for (double c : fit.a) fuzz::Require(std::isfinite(c));
}

// Mode 0: raw doubles, 16 bytes a pair. Mode 1: small values, a signed
// byte each divided by 4, which makes equal and sorted X values common.
void ReadPairs(const std::uint8_t* data, std::size_t size, std::vector<double>& x, std::vector<double>& y) {
    const bool small = size > 0 && data[0] % 2 == 1;
    if (size > 0) ++data, --size;
    const std::size_t width = small ? 2 : 2 * sizeof(double);
    for (std::size_t i = 0; i + width <= size && x.size() < kMaxPairs; i += width) {
        double u = 0.0;
        double v = 0.0;
        if (small) {
            u = static_cast<std::int8_t>(data[i]) / 4.0;
            v = static_cast<std::int8_t>(data[i + 1]) / 4.0;
        } else {
            std::memcpy(&u, data + i, sizeof u);
            std::memcpy(&v, data + i + sizeof u, sizeof v);
        }
        x.push_back(u);
        y.push_back(v);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<double> x;
    std::vector<double> y;
    ReadPairs(data, size, x, y);
    const rtx::XYSamples samples{x, y};

    rtx::FitCoefficients fit;
    if (rtx::FitLine(samples, fit).Valid()) {
        RequireFinite(fit);
        RequireShowable(rtx::LineFitLines(fit, rtx::LineFitStatistics(samples, fit)));
    }
    for (int degree = 2; degree <= 5; ++degree) {
        rtx::FitCoefficients polynomial;
        if (!rtx::FitPolynomial(samples, degree, polynomial).Valid()) continue;
        RequireFinite(polynomial);
        RequireShowable(rtx::PolynomialFitLines(degree, polynomial,
                                                rtx::PolynomialFitErrors(samples, degree, polynomial)));
    }
    for (auto model : {rtx::FitModel::Exponential, rtx::FitModel::Power, rtx::FitModel::Logarithm,
                       rtx::FitModel::Rational}) {
        rtx::FitCoefficients curve;
        if (!rtx::FitModelCurve(model, samples, curve).Valid()) continue;
        RequireFinite(curve);
        RequireShowable(rtx::ModelFitLines(model, curve, rtx::ModelFitErrors(model, samples, curve)));
    }
    RequireShowable(rtx::SimpsonLines(rtx::SimpsonIntegral(samples)));

    if (const auto spline = rtx::NaturalCubicSpline(samples)) {
        for (std::size_t k = 0; k + 1 < x.size(); ++k) {
            const auto value = rtx::EvaluateSpline(*spline, x[k] / 2.0 + x[k + 1] / 2.0);
            fuzz::Require(!value || std::isfinite(*value));
        }
    }
    return 0;
}
