#pragma once
// The pH window's curve commands: titration curves and the degree of
// titration into the measured-value table, the pH diagram files and the
// buffer boxes.

#include "shell/state.h"

namespace rtx {

// False when id is none of these commands.
bool RunTitrationCommand(State& state, int id, ui::Window* owner);

}  // namespace rtx
