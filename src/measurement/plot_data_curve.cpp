#include "measurement/plot_data_curve.h"

#include <algorithm>
#include <memory>
#include <span>

#include "measurement/plot_settings.h"
#include "numerics/cubic_spline.h"
#include "numerics/fit_curve.h"

namespace rtx {

namespace {

XYSamples TableSamples(const MeasurementTable& table) {
    const auto count = static_cast<std::size_t>(std::clamp<int>(table.count, 0, kMaxMeasuredRows));
    return {std::span<const double>(table.x).subspan(1, count),
            std::span<const double>(table.y).subspan(1, count)};
}

DataCurve FittedCurve(int graphType, MeasurementTable& table, FitCoefficients& fit) {
    DataCurve result;
    result.refreshed = !table.fitComputed;
    result.notice = RefreshGraphTypeFit(graphType, TableSamples(table), table.hasY,
                                        {table.fitComputed, table.fitValid}, fit);
    if (table.fitValid) {
        result.curve = [graphType, coefficients = fit](double x) {
            return FitCurveValue(graphType, coefficients, x);
        };
    }
    return result;
}

DataCurve SplineCurve(MeasurementTable& table) {
    DataCurve result;
    result.refreshed = !table.fitComputed;
    std::optional<CubicSpline> spline = NaturalCubicSpline(TableSamples(table));
    if (spline) {
        auto shared = std::make_shared<const CubicSpline>(std::move(*spline));
        result.curve = [shared](double x) { return EvaluateSpline(*shared, x); };
    } else if (!table.fitComputed) {
        result.notice = NumericMessage{kSplineUnsorted, kSplineErrorTitle, MessageIcon::Error};
    }
    table.fitComputed = true;
    return result;
}

}  // namespace

DataCurve DataCurveOfType(int graphType, MeasurementTable& table, FitCoefficients& fit) {
    if (graphType == kSplineGraphType) return SplineCurve(table);
    if (GraphTypeHasFit(graphType)) return FittedCurve(graphType, table, fit);
    return {};
}

}  // namespace rtx
