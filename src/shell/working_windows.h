#pragma once
// Opening the working windows, each at most once.

#include "shell/state.h"

namespace rtx {

// Brings the window to the top if it exists, otherwise creates it and sets
// its open flag. A window whose area is not part of the program yet stays shut.
void OpenOrRaise(State& state, WorkingWindow window);

// Called by a working window when it is destroyed.
void ClearWindowOpenFlag(State& state, WorkingWindow window);

// The plotter, but only with at least two pairs with Y values or in function mode.
void OpenPlotterAfterDataCheck(State& state);

}  // namespace rtx
