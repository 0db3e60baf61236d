#pragma once
// The trial method: the first combination of coefficients 1 to a level, in
// lexicographic order (the first coefficient changing slowest), that makes
// every element balance sum to 0. That is the balance with the smallest
// first coefficient, then the smallest second, and so on.

#include <functional>
#include <optional>

#include "stoichiometry/balance.h"

namespace rtx {

inline constexpr int kMaxCoefficientLevel = 99;

// Told the first coefficient each time the search moves on to another one,
// as a counter running through the combinations would show it: 2, 3, ...
// up to the level, and 1 again after the last combination.
using LevelDisplay = std::function<void(int firstCoefficient)>;

// Searches the combinations of coefficients 1 to `level` for species 1 to
// n_s. Instead of trying every combination it fixes each coefficient that
// the element balances determine from the ones before it, and skips every
// part of the search that provably holds no balance; the result is the one
// a full count through all combinations finds first.
std::optional<Coefficients> TrialBalance(const ElementBalances& balances, int level,
                                         const LevelDisplay& display);

}  // namespace rtx
