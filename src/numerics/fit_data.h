#pragma once
// The measured values a fit works on, and the checks the commands run on
// them before fitting.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "numerics/numeric_message.h"

namespace rtx {

inline constexpr const char* kMeasuredDataTitle = "Meßwert-Fehler";

// X and Y of the pairs to fit, index 0 the first pair. The table passes its
// rows 1..count; the thermochemistry window passes its own samples.
struct XYSamples {
    std::span<const double> x;
    std::span<const double> y;
    std::size_t size() const { return std::min(x.size(), y.size()); }
};

// The models fitted through a transformation or directly; the numbers of the
// first three are the types the function window's menu passes.
enum class FitModel {
    Exponential = 1,  // a * e^(b*x)
    Power = 2,        // a * x^b
    Logarithm = 3,    // a + b * ln(x)
    Rational = 4,     // a + b/x
};

// Nothing when there are at least 3 pairs with Y values, else the refusal.
std::optional<NumericMessage> CheckFitData(int count, bool hasY);

// The refusal of the first pair whose values the model cannot transform
// (y <= 0 for the exponential, x <= 0 or y <= 0 for the power law, x <= 0
// for the logarithm, x = 0 for the rational fit); nothing when all pass.
std::optional<NumericMessage> CheckPositiveData(FitModel model, XYSamples data);

}  // namespace rtx
