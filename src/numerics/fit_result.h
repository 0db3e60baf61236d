#pragma once
// What every curve fit shares: its outcome, the refusals of data it cannot
// fit, the residual figures and their workpad lines. No fit ever shows a
// number that is not finite: an undefined figure reads "nicht definiert".

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "numerics/fit_data.h"
#include "numerics/numeric_message.h"

namespace rtx {

inline constexpr const char* kFitAbortTitle = "Approximation abgebrochen";
inline constexpr const char* kAllXEqual = "Approximation nicht möglich (alle X-Werte gleich)";
inline constexpr const char* kTooFewDistinctX =
    "Approximation nicht möglich (zu wenige verschiedene X-Werte)";
inline constexpr const char* kFitOutOfRange = "Approximation nicht möglich (Zahlenbereich überschritten)";
inline constexpr const char* kUndefined = "nicht definiert";

// A fit either succeeds (fitValid = 1) or is refused with the box to show;
// a refused fit leaves the coefficients as they were.
struct FitOutcome {
    std::optional<NumericMessage> refusal;
    bool Valid() const { return !refusal.has_value(); }
};

FitOutcome FitRefused(const char* text);

// The refusal of the fitted values u (abscissas) and v (ordinates): a value
// that is not finite, or fewer than parameters distinct u; else nothing.
std::optional<NumericMessage> CheckFitInput(std::span<const double> u, std::span<const double> v,
                                            std::size_t parameters);

// Sum of squared residuals and the standard error sqrt(SSE / (N - p)) of a
// fit with p parameters; the latter is undefined when N - p <= 0.
struct FitErrors {
    double sse = 0.0;
    std::optional<double> standardError;
};

std::optional<double> StandardError(double sse, std::size_t n, std::size_t parameters);

template <typename Curve>
FitErrors ResidualErrors(XYSamples data, std::size_t parameters, Curve curve) {
    FitErrors errors;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double residual = data.y[i] - curve(data.x[i]);
        errors.sse += residual * residual;
    }
    errors.standardError = StandardError(errors.sse, data.size(), parameters);
    return errors;
}

// "%18.14E" of a figure, kUndefined without one; a figure out of the number
// range reads "nicht berechenbar".
std::string FigureText(std::optional<double> figure);

std::string SseLine(const FitErrors& errors);        // "Summe der Fehlerquadrate = ..."
std::string DeviationLine(const FitErrors& errors);  // "Standardabw. der Fehler  = ..."

// A coefficient in a result line (the shared number format, blanks removed).
std::string CoefficientText(double value);

}  // namespace rtx
