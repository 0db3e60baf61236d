#pragma once
// The two-parameter models a*e^(b*x), a*x^b and a + b*ln(x), fitted as
// straight lines through transformed values, and the rational a + b/x.

#include <optional>
#include <string>
#include <vector>

#include "numerics/fit_coefficients.h"
#include "numerics/fit_data.h"
#include "numerics/fit_result.h"

namespace rtx {

// The refusal of the three transformed fits for values they cannot take
// (the plotter's silent call shows it too).
inline constexpr const char* kTransformRefused = "x[i]<=0 bzw. y[i] <=0 gefunden !";

// On success a0 = a and a1 = b. The exponential fits ln y, the power law
// ln y over ln x, the logarithm y over ln x, the rational y over 1/x, each
// by least squares. A pair the model cannot transform refuses the fit with
// kTransformRefused (the rational fit with its x = 0 text, "Meßwert-Fehler").
FitOutcome FitModelCurve(FitModel model, XYSamples data, FitCoefficients& fit);

// The model's value at x, nothing where it cannot be computed: the
// exponential for b*x >= 200, the logarithm for x <= 0, the rational for
// x = 0, and any value out of the number range.
std::optional<double> EvaluateModel(FitModel model, const FitCoefficients& fit, double x);

// SSE over all pairs and the standard error with N - 2.
FitErrors ModelFitErrors(FitModel model, XYSamples data, const FitCoefficients& fit);

std::string ModelFitTitle(FitModel model);

// The result from line 2 on.
std::vector<std::string> ModelFitLines(FitModel model, const FitCoefficients& fit, const FitErrors& errors);

}  // namespace rtx
