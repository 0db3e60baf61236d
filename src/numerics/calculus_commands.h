#pragma once
// The function window's commands on the current function: its Romberg
// integral over a typed range and Newton's search for a zero.

#include "shell/state.h"

namespace rtx {

void RombergIntegrationCommand(State& state, ui::Window* owner);
void NewtonRootCommand(State& state, ui::Window* owner);

}  // namespace rtx
