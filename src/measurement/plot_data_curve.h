#pragma once
// The curves of the graph types that are computed from the measured values:
// the fitted polynomials, the regression line and the four models (types
// 2-6, 9-12) and the natural cubic spline (type 8).

#include <optional>

#include "measurement/measurement_table.h"
#include "measurement/plot_curve.h"
#include "numerics/fit_coefficients.h"
#include "numerics/numeric_message.h"

namespace rtx {

struct DataCurve {
    std::optional<CurveFunction> curve;    // nothing: the type draws no curve this time
    std::optional<NumericMessage> notice;  // to show once after the paint
    bool refreshed = false;                // the fit or the spline's check ran for this paint
};

// A fit runs silently only while the table's fitComputed is clear (it is then
// set) and writes its coefficients to fit; a failed fit draws no curve. The
// spline is built on every paint; its refusal of X values that do not ascend
// strictly is raised, like a fit's refusal, only once per data change. Other
// types give nothing.
DataCurve DataCurveOfType(int graphType, MeasurementTable& table, FitCoefficients& fit);

}  // namespace rtx
