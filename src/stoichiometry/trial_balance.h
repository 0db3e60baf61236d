#pragma once
// The trial method: the first combination of coefficients 1 to a level, in
// lexicographic order (the first coefficient changing slowest), that makes
// every element balance sum to 0. That is the balance with the smallest
// first coefficient, then the smallest second, and so on.

#include <chrono>
#include <functional>
#include <optional>

#include "stoichiometry/balance.h"

namespace rtx {

inline constexpr int kMaxCoefficientLevel = 99;

// Told the first coefficient each time the search moves on to another one,
// as a counter running through the combinations would show it: 2, 3, ...
// up to the level, and 1 again after the last combination.
using LevelDisplay = std::function<void(int firstCoefficient)>;

// Asked when a search starts and then again whenever kTrialPollInterval has
// passed; true ends the search.
using CancelPoll = std::function<bool()>;
inline constexpr std::chrono::milliseconds kTrialPollInterval{20};

enum class TrialEnd { Found, NotFound, Cancelled };

struct TrialResult {
    TrialEnd end = TrialEnd::NotFound;
    Coefficients coefficients;  // only when found
};

// Searches the combinations of coefficients 1 to `level` for species 1 to
// n_s (at most nine species and elements). When the element balances leave
// at most one independent solution, the answer comes at once from the exact
// solution: the first combination is then its smallest integer form, if that
// lies within the level. Otherwise the search fixes each coefficient that
// the element balances determine from the ones before it, and skips every
// part of the search that provably holds no balance. Either way the result
// and the level display are the ones a full count through all combinations
// gives.
TrialResult CancellableTrialBalance(const ElementBalances& balances, int level, const LevelDisplay& display,
                                    const CancelPoll& cancel);

// The same search, never cancelled.
std::optional<Coefficients> TrialBalance(const ElementBalances& balances, int level,
                                         const LevelDisplay& display);

}  // namespace rtx
