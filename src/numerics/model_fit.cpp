#include "numerics/model_fit.h"

#include <cmath>
#include <utility>

#include "numerics/line_fit.h"

namespace rtx {

namespace {

// The values the model fits a straight line through, nothing when a pair
// cannot be transformed.
struct Transformed {
    std::vector<double> u;
    std::vector<double> v;
};

// The pair (u, v) of (x, y) on the model's straight line v = b*u + c.
std::pair<double, double> TransformedPair(FitModel model, double x, double y) {
    switch (model) {
        case FitModel::Exponential:
            return {x, std::log(y)};
        case FitModel::Power:
            return {std::log(x), std::log(y)};
        case FitModel::Logarithm:
            return {std::log(x), y};
        case FitModel::Rational:
            return {1.0 / x, y};
    }
    return {x, y};
}

std::optional<Transformed> Transform(FitModel model, XYSamples data) {
    if (CheckPositiveData(model, data)) return std::nullopt;
    Transformed values;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto [u, v] = TransformedPair(model, data.x[i], data.y[i]);
        values.u.push_back(u);
        values.v.push_back(v);
    }
    return values;
}

bool Exponentiated(FitModel model) { return model == FitModel::Exponential || model == FitModel::Power; }

}  // namespace

FitOutcome FitModelCurve(FitModel model, XYSamples data, FitCoefficients& fit) {
    const std::optional<Transformed> values = Transform(model, data);
    if (!values) {
        if (model == FitModel::Rational) return FitOutcome{CheckPositiveData(model, data)};
        return FitRefused(kTransformRefused);
    }
    LineParameters line;
    FitOutcome outcome = FitLeastSquaresLine(values->u, values->v, line);
    if (!outcome.Valid()) return outcome;
    const double a = Exponentiated(model) ? std::exp(line.intercept) : line.intercept;
    if (!std::isfinite(a)) return FitRefused(kFitOutOfRange);
    fit.a[0] = a;
    fit.a[1] = line.slope;
    fit.centred = {};  // a polynomial's centred form no longer describes the coefficients
    return outcome;
}

std::optional<double> EvaluateModel(FitModel model, const FitCoefficients& fit, double x) {
    const double a = fit.a[0];
    const double b = fit.a[1];
    double value = 0.0;
    switch (model) {
        case FitModel::Exponential:
            if (b * x >= 200.0) return std::nullopt;
            value = a * std::exp(b * x);
            break;
        case FitModel::Power:
            value = a * std::pow(x, b);
            break;
        case FitModel::Logarithm:
            if (x <= 0.0) return std::nullopt;
            value = a + b * std::log(x);
            break;
        case FitModel::Rational:
            if (x == 0.0) return std::nullopt;
            value = a + b / x;
            break;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

FitErrors ModelFitErrors(FitModel model, XYSamples data, const FitCoefficients& fit) {
    // Every pair of a successful fit can be computed; a value out of range
    // makes the sum out of range too, and the line says so.
    return ResidualErrors(data, 2, [&](double x) { return EvaluateModel(model, fit, x).value_or(HUGE_VAL); });
}

std::string ModelFitTitle(FitModel model) {
    switch (model) {
        case FitModel::Exponential:
            return "Approximation A(X) = a * e^(b*x)";
        case FitModel::Power:
            return "Approximation A(X) = a * x^b";
        case FitModel::Logarithm:
            return "Approximation A(X) = a + b * ln(x)";
        case FitModel::Rational:
            return "Rationale Approximation R(X) = a + b*1/x";
    }
    return "";
}

std::vector<std::string> ModelFitLines(FitModel model, const FitCoefficients& fit, const FitErrors& errors) {
    const std::string a = CoefficientText(fit.a[0]);
    const std::string b = CoefficientText(fit.a[1]);
    const std::string plus = fit.a[1] >= 0.0 ? " + " : "";
    std::string curve;
    switch (model) {
        case FitModel::Exponential:
            curve = "  " + a + " * " + "e^(" + b + "*x)";
            break;
        case FitModel::Power:
            curve = "  " + a + " * " + "x^" + b;
            break;
        case FitModel::Logarithm:
            curve = "  " + a + plus + b + " * ln(x)";
            break;
        case FitModel::Rational:
            curve = "  " + a + plus + b + " * 1/x";
            break;
    }
    return {curve, " ", SseLine(errors), " ", DeviationLine(errors)};
}

}  // namespace rtx
