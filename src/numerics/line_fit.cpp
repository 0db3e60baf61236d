#include "numerics/line_fit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rtx {

namespace {

double Mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Sum of (a - meanA) * (b - meanB).
double CentredProductSum(std::span<const double> a, double meanA, std::span<const double> b, double meanB) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - meanA) * (b[i] - meanB);
    return sum;
}

bool AllEqual(std::span<const double> values) {
    return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

}  // namespace

FitOutcome FitLeastSquaresLine(std::span<const double> u, std::span<const double> v, LineParameters& line) {
    const std::size_t n = std::min(u.size(), v.size());
    u = u.first(n);
    v = v.first(n);
    if (auto refusal = CheckFitInput(u, v, 2)) return FitOutcome{refusal};
    const double meanU = Mean(u);
    const double meanV = Mean(v);
    const double slope = CentredProductSum(u, meanU, v, meanV) / CentredProductSum(u, meanU, u, meanU);
    const double intercept = meanV - slope * meanU;
    if (!std::isfinite(slope) || !std::isfinite(intercept)) return FitRefused(kFitOutOfRange);
    line = LineParameters{slope, intercept};
    return FitOutcome{};
}

FitOutcome FitLine(XYSamples data, FitCoefficients& fit) {
    LineParameters line;
    FitOutcome outcome = FitLeastSquaresLine(data.x, data.y, line);
    if (outcome.Valid()) {
        fit.a[0] = line.slope;
        fit.a[1] = line.intercept;
        fit.centred = {};  // a polynomial's centred form no longer describes the coefficients
    }
    return outcome;
}

LineFitFigures LineFitStatistics(XYSamples data, const FitCoefficients& fit) {
    const double slope = fit.a[0];
    const double intercept = fit.a[1];
    LineFitFigures figures;
    figures.errors = ResidualErrors(data, 2, [&](double x) { return slope * x + intercept; });
    const auto x = data.x.first(data.size());
    const auto y = data.y.first(data.size());
    if (!y.empty() && !AllEqual(y)) {
        const double meanX = Mean(x);
        const double meanY = Mean(y);
        figures.correlation =
            CentredProductSum(x, meanX, y, meanY) /
            std::sqrt(CentredProductSum(x, meanX, x, meanX) * CentredProductSum(y, meanY, y, meanY));
    }
    return figures;
}

std::vector<std::string> LineFitLines(const FitCoefficients& fit, const LineFitFigures& figures) {
    const double intercept = fit.a[1];
    return {
        "Ausgleichsgerade G(x) = ",
        " ",
        "  " + CoefficientText(fit.a[0]) + "x " + (intercept >= 0.0 ? "+ " : "") + CoefficientText(intercept),
        " ",
        SseLine(figures.errors),
        " ",
        DeviationLine(figures.errors),
        " ",
        "Korrelationskoeffiz. r   = " + FigureText(figures.correlation),
        " ",
    };
}

}  // namespace rtx
