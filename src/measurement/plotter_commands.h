#pragma once
// Opening the plotter from the main window (command 128, key F6, button 600).

#include "shell/state.h"

namespace rtx {

// The plotter, but only with at least two pairs with Y values or in function mode.
void OpenPlotterAfterDataCheck(State& state);

}  // namespace rtx
