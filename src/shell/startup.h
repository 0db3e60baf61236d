#pragma once
// The program from start-up to its end, on whichever backend is installed.

#include "shell/registry.h"
#include "shell/state.h"

namespace rtx {

// Runs the start-up sequence and the event loop with what the areas
// registered; returns the exit code. The registry must outlive the run.
int RunProgram(State& state, const Registry& registry);

}  // namespace rtx
