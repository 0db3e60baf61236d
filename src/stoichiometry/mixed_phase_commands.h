#pragma once
// The mixed-phase solver command (key X): the known data of a mixture of two
// substances in, everything the solver can determine out, in the same dialogs.

#include "shell/state.h"

namespace rtx {

void MixedPhaseSolverCommand(State& state, ui::Window* owner);

}  // namespace rtx
