#include "periodic/exercise_random.h"

namespace rtx {

void ExerciseGenerator::FixSeed(unsigned seed) {
    state_ = seed;
    fixed_ = true;
}

void ExerciseGenerator::SeedFromClock(unsigned seed) {
    if (!fixed_) state_ = seed;
}

int ExerciseGenerator::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

}  // namespace rtx
