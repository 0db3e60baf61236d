#include "stoichiometry/balance_random.h"

#include <ctime>
#include <optional>

namespace rtx {

namespace {

std::optional<unsigned>& FixedSeed() {
    static std::optional<unsigned> seed;
    return seed;
}

}  // namespace

void SetTrialRandomSeed(unsigned seed) { FixedSeed() = seed; }

RandomNumbers::RandomNumbers() : state_(FixedSeed().value_or(static_cast<unsigned>(std::time(nullptr)))) {}

int RandomNumbers::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

}  // namespace rtx
