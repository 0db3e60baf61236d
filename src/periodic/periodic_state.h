#pragma once
// What the periodic table window and its commands keep between events.

#include <cstdint>

#include "periodic/exercise_random.h"
#include "periodic/formula_exerciser.h"
#include "periodic/group_info.h"

namespace rtx {

struct PeriodicState {
    std::int16_t clientWidth = 0;
    std::int16_t clientHeight = 0;
    std::uint8_t selectedElement = 0;  // of the last click, 0 for an empty cell
    int groupNumber = 1;
    GroupKind groupKind = GroupKind::None;
    std::int16_t identifierRepeat = 1;  // 1: ask for the next formula, 2: stop
    ExerciseLevel exerciseLevel = ExerciseLevel::Medium;
    ExerciseGenerator exerciseRandom;
};

}  // namespace rtx
