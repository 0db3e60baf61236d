#pragma once
// The pH window's reaction kinetics commands.

#include "shell/state.h"

namespace rtx {

// False when id is none of these commands.
bool RunKineticsCommand(State& state, int id, ui::Window* owner);

}  // namespace rtx
