#pragma once
// The area under the measured values by the composite Simpson rule.

#include <string>
#include <vector>

#include "numerics/fit_data.h"

namespace rtx {

inline constexpr const char* kIntegrationTitle = "Numerische Integration";

// Simpson's rule over each pair of intervals, with the weights of unequal
// interval widths (equal widths give the classic h/3 * (1, 4, 1)); with an
// odd number of intervals the last one adds its trapezoid. A pair holding a
// zero-width interval counts as two trapezoids. Fewer than two pairs give 0.
double SimpsonIntegral(XYSamples data);

// The result from line 2 on; an area out of the number range reads
// "nicht berechenbar".
std::vector<std::string> SimpsonLines(double integral);

}  // namespace rtx
