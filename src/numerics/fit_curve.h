#pragma once
// The fits behind the plotter's graph types: which fit a type runs silently
// when it paints, and the value of the fitted curve at an x.

#include <optional>

#include "numerics/fit_coefficients.h"
#include "numerics/fit_data.h"
#include "numerics/fit_result.h"

namespace rtx {

// Graph types 2..5 the polynomial of that degree, 6 the regression line
// (y = a0*x + a1), 9..11 the exponential, power and logarithm models, 12 the
// rational model.
bool GraphTypeHasFit(int graphType);

// Runs the type's fit without output; nothing for a type without one.
std::optional<FitOutcome> RunGraphTypeFit(int graphType, XYSamples data, FitCoefficients& fit);

// The plotter's flags that cache a fit for the current data and type.
struct PlotFitFlags {
    bool& fitComputed;  // cleared by every table change and graph-type OK
    bool& fitValid;     // a failed fit draws no curve
};

// The paint's fit step: runs the type's fit only while fitComputed is clear
// (then sets it) and updates fitValid. The straight line needs 3 pairs (else
// it is silently invalid) and the four models the measured-data check. The
// refusal a run raises is returned for the plotter to show after its paint,
// so it appears once per data change.
std::optional<NumericMessage> RefreshGraphTypeFit(int graphType, XYSamples data, bool hasY,
                                                  PlotFitFlags flags, FitCoefficients& fit);

// The fitted curve of the type at x; nothing where it cannot be computed or
// the type has no fit.
std::optional<double> FitCurveValue(int graphType, const FitCoefficients& fit, double x);

}  // namespace rtx
