#include "thermo/cp_fit.h"

#include "numerics/polynomial_fit.h"

namespace rtx {

QuadraticFit QuadraticCpFit() {
    return [](std::span<const double> x, std::span<const double> y) -> std::optional<std::array<double, 3>> {
        // A fit of its own: the plotter's FitCoefficients stay as they are.
        FitCoefficients fit;
        if (!FitPolynomial(XYSamples{x, y}, 2, fit).Valid()) return std::nullopt;
        return std::array<double, 3>{fit.a[0], fit.a[1], fit.a[2]};
    };
}

}  // namespace rtx
