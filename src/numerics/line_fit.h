#pragma once
// The least-squares straight line G(x) = m*x + n through the measured
// values, with its sum of squared errors, standard error and correlation
// coefficient for the workpad.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numerics/fit_coefficients.h"
#include "numerics/fit_data.h"
#include "numerics/fit_result.h"

namespace rtx {

inline constexpr const char* kLineFitTitle = "Lineare Regession";

struct LineParameters {
    double slope = 0.0;
    double intercept = 0.0;
};

// The least-squares line v = slope*u + intercept, from sums about the means
// (no cancellation of large raw sums). Refused for fewer than two distinct u
// or values out of the number range; line is then left alone.
FitOutcome FitLeastSquaresLine(std::span<const double> u, std::span<const double> v, LineParameters& line);

// The straight line: on success a0 = slope m, a1 = intercept n.
FitOutcome FitLine(XYSamples data, FitCoefficients& fit);

struct LineFitFigures {
    FitErrors errors;                   // standard error with N - 2
    std::optional<double> correlation;  // undefined when all Y are equal
};

LineFitFigures LineFitStatistics(XYSamples data, const FitCoefficients& fit);

// The result from line 2 on.
std::vector<std::string> LineFitLines(const FitCoefficients& fit, const LineFitFigures& figures);

}  // namespace rtx
