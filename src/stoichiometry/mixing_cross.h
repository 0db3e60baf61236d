#pragma once
// The mixing cross: how much of two solutions of concentrations c1 and c2
// make an amount d of the wanted concentration a.

#include <optional>

namespace rtx {

struct MixingParts {
    double first = 0.0;   // of solution 1
    double second = 0.0;  // of solution 2
};

// Both concentrations must be positive (and finite).
bool MixingConcentrationsUsable(double c1, double c2);

// The two parts, or nothing when the values are not logical: a concentration,
// a or d not positive, a outside the range of c1 and c2, or c1 = c2 = a.
// When exactly one solution has the wanted concentration it takes all of d.
std::optional<MixingParts> MixingCross(double c1, double c2, double wanted, double amount);

}  // namespace rtx
