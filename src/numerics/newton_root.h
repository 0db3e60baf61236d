#pragma once
// Newton's search for a zero of the current function, the slope taken as
// the central difference quotient over x - eps and x + eps.

#include <string>
#include <string_view>

#include "numerics/function_parser.h"
#include "numerics/numeric_message.h"

namespace rtx {

inline constexpr const char* kNewtonTitle = "Nullstellensuche";
inline constexpr const char* kNewtonFoundTitle = "Nullstellensuche (Newton)";
inline constexpr const char* kNewtonStartLabel = "Startwert der Newton-Näherung :";
inline constexpr const char* kNewtonToleranceLabel = "Genauigkeitsschwelle :";
inline constexpr const char* kNewtonStartPreset = "1";
inline constexpr const char* kNewtonTolerancePreset = "0.00001";
inline constexpr const char* kNewtonZeroTolerance = "Genauigkeit 0 verboten !";
inline constexpr int kNewtonMaxIterations = 100;

enum class NewtonOutcome {
    Converged,
    NotReached,  // 100 steps without convergence, or a zero slope
    Overflow,    // an evaluation failed or left the number range
};

struct NewtonResult {
    NewtonOutcome outcome = NewtonOutcome::NotReached;
    double root = 0.0;  // x' of the converging step
    int iterations = 0;
};

// parser holds the compiled function, evaluated with Y = 0; its status is
// cleared first. A step x' = x - f(x)/f'(x) converges when |(x' - x)/x'| <
// eps, or, where x' is 0 and the relative test means nothing, when |x' - x|
// < eps. eps must not be 0 (the command refuses it before).
NewtonResult NewtonRootSearch(FunctionParser& parser, double start, double eps);

// The dialog's title line: "f(x) = " and the function text, cut to its
// first 50 characters followed by " ..." when longer.
std::string NewtonDialogTitle(std::string_view functionText);

NumericMessage NewtonMessage(const NewtonResult& result);

}  // namespace rtx
