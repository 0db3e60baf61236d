#include "numerics/romberg_integration.h"

#include <array>
#include <cmath>

#include "text/text_routines.h"

namespace rtx {

namespace {

using RombergRow = std::array<double, kRombergMaxRows>;

bool Converged(const RombergRow& previous, const RombergRow& current, int row, double eps) {
    if (row < 5 || current[1] == 0.0) return false;
    const int last = row - 1;
    return std::fabs(eps * current[1]) >= std::fabs(previous[1] - current[1]) ||
           std::fabs(eps * current[last]) >= std::fabs(previous[last - 1] - current[last]);
}

}  // namespace

RombergResult RombergIntegral(FunctionParser& parser, double a, double b, double eps) {
    parser.ClearStatus();
    const auto f = [&](double x) { return parser.EvaluateExpression(x, 0.0); };
    const auto failed = [&](double value) {
        return parser.Status() != ParserStatus::None || !std::isfinite(value);
    };

    RombergRow previous{};
    RombergRow current{};
    double n = 1.0;
    double h = b - a;
    double sum = (f(a) + f(b)) / 2.0;
    current[0] = h * sum;
    if (failed(current[0])) return RombergResult{false, 0.0, 1};
    int row = 1;
    while (row < kRombergMaxRows) {
        ++row;
        previous = current;
        n *= 2.0;
        h = (b - a) / n;
        for (double j = 1.0; j <= n / 2.0 && parser.Status() == ParserStatus::None; j += 1.0) {
            sum += f(a + (2.0 * j - 1.0) * h);
        }
        current[0] = h * sum;
        double factor = 1.0;
        for (int k = 1; k < row; ++k) {
            factor *= 4.0;
            current[static_cast<std::size_t>(k)] = (factor * current[static_cast<std::size_t>(k - 1)] -
                                                    previous[static_cast<std::size_t>(k - 1)]) /
                                                   (factor - 1.0);
        }
        const double diagonal = current[static_cast<std::size_t>(row - 1)];
        if (failed(diagonal)) return RombergResult{false, 0.0, row};
        if (Converged(previous, current, row, eps)) break;
    }
    return RombergResult{true, current[static_cast<std::size_t>(row - 1)], row};
}

NumericMessage RombergMessage(const RombergResult& result) {
    if (!result.valid) return NumericMessage{kRombergBadValue, kRombergErrorTitle};
    return NumericMessage{"Fläche = " + FormatNumber(result.area), kRombergTitle, MessageIcon::None};
}

}  // namespace rtx
