#include "numerics/fit_result.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "text/text_routines.h"

namespace rtx {

FitOutcome FitRefused(const char* text) { return FitOutcome{NumericMessage{text, kFitAbortTitle}}; }

std::optional<NumericMessage> CheckFitInput(std::span<const double> u, std::span<const double> v,
                                            std::size_t parameters) {
    const auto finite = [](double value) { return std::isfinite(value); };
    if (!std::all_of(u.begin(), u.end(), finite) || !std::all_of(v.begin(), v.end(), finite)) {
        return NumericMessage{kFitOutOfRange, kFitAbortTitle};
    }
    std::vector<double> sorted(u.begin(), u.end());
    std::sort(sorted.begin(), sorted.end());
    const auto distinct =
        static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    if (distinct >= parameters) return std::nullopt;
    return NumericMessage{distinct <= 1 ? kAllXEqual : kTooFewDistinctX, kFitAbortTitle};
}

std::optional<double> StandardError(double sse, std::size_t n, std::size_t parameters) {
    if (n <= parameters) return std::nullopt;
    return std::sqrt(sse / static_cast<double>(n - parameters));
}

std::string FigureText(std::optional<double> figure) {
    if (!figure) return kUndefined;
    if (!std::isfinite(*figure)) return kNotComputable;
    return Format("%18.14E", *figure);
}

std::string SseLine(const FitErrors& errors) {
    return "Summe der Fehlerquadrate = " + FigureText(errors.sse);
}

std::string DeviationLine(const FitErrors& errors) {
    return "Standardabw. der Fehler  = " + FigureText(errors.standardError);
}

std::string CoefficientText(double value) { return FormatNumber(value); }

}  // namespace rtx
