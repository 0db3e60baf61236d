#include "stoichiometry/mixing_cross.h"

#include <cmath>

namespace rtx {

namespace {

bool Positive(double x) { return std::isfinite(x) && x > 0.0; }

bool WantedWithinRange(double c1, double c2, double wanted) {
    const bool bothBelow = c1 < wanted && c2 < wanted;
    const bool bothAbove = c1 > wanted && c2 > wanted;
    const bool bothEqual = c1 == wanted && c2 == wanted;
    return !bothBelow && !bothAbove && !bothEqual;
}

}  // namespace

bool MixingConcentrationsUsable(double c1, double c2) { return Positive(c1) && Positive(c2); }

std::optional<MixingParts> MixingCross(double c1, double c2, double wanted, double amount) {
    if (!MixingConcentrationsUsable(c1, c2) || !Positive(wanted) || !Positive(amount)) return std::nullopt;
    if (!WantedWithinRange(c1, c2, wanted)) return std::nullopt;
    const double u = std::fabs(c1 - wanted);
    const double v = std::fabs(c2 - wanted);
    if (u == 0.0) return MixingParts{amount, 0.0};
    if (v == 0.0) return MixingParts{0.0, amount};
    const double g = u >= v ? 1.0 : v / u;
    const double h = u > v ? u / v : 1.0;
    const double k = amount / (g + h);
    return MixingParts{g * k, h * k};
}

}  // namespace rtx
