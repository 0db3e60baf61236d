#include "numerics/newton_root.h"

#include <cmath>

#include "text/text_routines.h"

namespace rtx {

namespace {

bool StepConverged(double x, double next, double eps) {
    if (next == 0.0) return std::fabs(next - x) < eps;
    return std::fabs((next - x) / next) < eps;
}

}  // namespace

NewtonResult NewtonRootSearch(FunctionParser& parser, double start, double eps) {
    parser.ClearStatus();
    const auto f = [&](double x) { return parser.EvaluateExpression(x, 0.0); };
    // A start beyond the number range (typed as 1e999) would pass for the
    // root of a function that does not change with X.
    if (!std::isfinite(start)) return NewtonResult{NewtonOutcome::Overflow, 0.0, 1};
    double x = start;
    for (int iteration = 1; iteration <= kNewtonMaxIterations; ++iteration) {
        const double f0 = f(x);
        const double f1 = f(x - eps);
        const double f2 = f(x + eps);
        const double slope = (f2 - f1) / (2.0 * eps);
        if (parser.Status() != ParserStatus::None || !std::isfinite(slope) || !std::isfinite(f0)) {
            return NewtonResult{NewtonOutcome::Overflow, 0.0, iteration};
        }
        // A flat point is a dead end unless it is the root itself (a double
        // root such as X^2 at 0 is flat there).
        if (slope == 0.0) {
            if (f0 == 0.0) return NewtonResult{NewtonOutcome::Converged, x, iteration};
            return NewtonResult{NewtonOutcome::NotReached, 0.0, iteration};
        }
        const double next = x - f0 / slope;
        if (!std::isfinite(next)) return NewtonResult{NewtonOutcome::Overflow, 0.0, iteration};
        if (StepConverged(x, next, eps)) return NewtonResult{NewtonOutcome::Converged, next, iteration};
        x = next;
    }
    return NewtonResult{NewtonOutcome::NotReached, 0.0, kNewtonMaxIterations};
}

std::string NewtonDialogTitle(std::string_view functionText) {
    constexpr std::size_t kShown = 50;
    std::string title = "f(x) = " + std::string(CutToChars(functionText, kShown));
    if (CharCount(functionText) > kShown) title += " ...";
    return title;
}

NumericMessage NewtonMessage(const NewtonResult& result) {
    switch (result.outcome) {
        case NewtonOutcome::Converged:
            return NumericMessage{"Nullstelle bei : " + FormatNumber(result.root), kNewtonFoundTitle,
                                  MessageIcon::None};
        case NewtonOutcome::NotReached:
            return NumericMessage{"Genauigkeit nicht erreicht !", kNewtonTitle};
        case NewtonOutcome::Overflow:
            return NumericMessage{"Mathematischer Überlauf aufgetreten !", kNewtonTitle};
    }
    return NumericMessage{};
}

}  // namespace rtx
