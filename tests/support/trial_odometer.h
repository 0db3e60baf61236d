#pragma once
// The trial method counted out in full: every combination of coefficients
// 1 to the level in turn, like an odometer whose last digit turns fastest,
// until one balances. It is the yardstick the fast search is measured and
// tested against; the program itself uses TrialBalance.

#include <array>
#include <cstdint>
#include <optional>

#include "stoichiometry/trial_balance.h"

namespace rtx {

inline std::optional<Coefficients> OdometerTrialBalance(const ElementBalances& balances, int level,
                                                        const LevelDisplay& display) {
    const int speciesCount = balances.speciesCount;
    std::array<int, kMaxUnknowns + 1> c{};  // c[0] is the overflow digit
    c.fill(1);
    int shown = 1;
    do {
        bool balanced = true;
        for (int r = 1; r <= balances.elementCount && balanced; ++r) {
            std::int64_t sum = 0;
            for (int s = 1; s <= speciesCount; ++s) sum += std::int64_t{balances.counts[r][s]} * c[s];
            balanced = sum == 0;
        }
        if (balanced) return Coefficients(c.begin() + 1, c.begin() + speciesCount + 1);
        ++c[speciesCount];
        for (int d = speciesCount; d >= 1; --d) {
            if (c[d] > level) {
                ++c[d - 1];
                c[d] = 1;
            }
        }
        if (c[1] != shown) {
            shown = c[1];
            display(shown);
        }
    } while (c[0] <= 1);
    return std::nullopt;
}

}  // namespace rtx
