#pragma once
// The program from start-up to its end, on whichever backend is installed.

#include "shell/state.h"

namespace rtx {

// Runs the start-up sequence and the event loop; returns the exit code.
int RunRetortix(State& state);

}  // namespace rtx
