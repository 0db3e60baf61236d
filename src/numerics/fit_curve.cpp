#include "numerics/fit_curve.h"

#include <cmath>

#include "numerics/line_fit.h"
#include "numerics/model_fit.h"
#include "numerics/polynomial_fit.h"

namespace rtx {

namespace {

constexpr int kFirstPolynomialType = 2;
constexpr int kLastPolynomialType = 5;
constexpr int kLineType = 6;
constexpr int kFirstModelType = 9;
constexpr int kLastModelType = 12;

bool IsPolynomialType(int type) { return type >= kFirstPolynomialType && type <= kLastPolynomialType; }
bool IsModelType(int type) { return type >= kFirstModelType && type <= kLastModelType; }
FitModel ModelOfType(int type) { return static_cast<FitModel>(type - kFirstModelType + 1); }

}  // namespace

bool GraphTypeHasFit(int graphType) {
    return IsPolynomialType(graphType) || graphType == kLineType || IsModelType(graphType);
}

std::optional<FitOutcome> RunGraphTypeFit(int graphType, XYSamples data, FitCoefficients& fit) {
    if (IsPolynomialType(graphType)) return FitPolynomial(data, graphType, fit);
    if (graphType == kLineType) return FitLine(data, fit);
    if (IsModelType(graphType)) return FitModelCurve(ModelOfType(graphType), data, fit);
    return std::nullopt;
}

std::optional<NumericMessage> RefreshGraphTypeFit(int graphType, XYSamples data, bool hasY,
                                                  PlotFitFlags flags, FitCoefficients& fit) {
    if (!GraphTypeHasFit(graphType) || flags.fitComputed) return std::nullopt;
    flags.fitComputed = true;
    flags.fitValid = false;
    const int count = static_cast<int>(data.size());
    if (graphType == kLineType && (count < 3 || !hasY)) return std::nullopt;
    if (IsModelType(graphType)) {
        if (auto refusal = CheckFitData(count, hasY)) return refusal;
    }
    const FitOutcome outcome = *RunGraphTypeFit(graphType, data, fit);
    flags.fitValid = outcome.Valid();
    return outcome.refusal;
}

std::optional<double> FitCurveValue(int graphType, const FitCoefficients& fit, double x) {
    double value = 0.0;
    if (IsPolynomialType(graphType)) {
        value = EvaluatePolynomial(fit, x);
    } else if (graphType == kLineType) {
        value = fit.a[0] * x + fit.a[1];
    } else if (IsModelType(graphType)) {
        return EvaluateModel(ModelOfType(graphType), fit, x);
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace rtx
