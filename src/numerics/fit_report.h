#pragma once
// What the function window's fit and integration commands report: the
// checks of the measured values in their order, then the fit and its
// workpad lines, or the one box that refuses it.

#include <optional>
#include <string>
#include <vector>

#include "numerics/fit_coefficients.h"
#include "numerics/fit_data.h"
#include "numerics/numeric_message.h"

namespace rtx {

struct FitReport {
    std::optional<NumericMessage> refusal;  // shown instead of a result
    std::optional<bool> fitValid;           // the new fitValid, nothing to leave it
    std::string title;                      // workpad line 0
    std::vector<std::string> lines;         // from workpad line 2 on
    // The line's standard error and r, kept as the shared result values.
    std::optional<double> firstValue;
    std::optional<double> secondValue;
};

// "Lineare Regression": a failed data check clears fitValid.
FitReport ReportLineFit(XYSamples data, bool hasY, FitCoefficients& fit);

// The polynomial of the degree: a failed data check leaves fitValid alone.
FitReport ReportPolynomialFit(XYSamples data, bool hasY, int degree, FitCoefficients& fit);

// The three transformed fits check the values' signs first (a refusal there
// leaves fitValid alone), then the data; the rational fit checks the data,
// then x = 0. A failed data check clears fitValid.
FitReport ReportModelFit(XYSamples data, bool hasY, FitModel model, FitCoefficients& fit);

// Simpson integration of the measured values, after the data check.
FitReport ReportSimpsonIntegral(XYSamples data, bool hasY);

}  // namespace rtx
