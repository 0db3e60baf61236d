#include "stoichiometry/balance_random.h"

#include <ctime>

namespace rtx {

unsigned BalanceSeed(std::optional<unsigned> fixedSeed) {
    return fixedSeed.value_or(static_cast<unsigned>(std::time(nullptr)));
}

int RandomNumbers::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

}  // namespace rtx
