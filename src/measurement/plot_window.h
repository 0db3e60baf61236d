#pragma once
// The plotter window MESS_PLOT: the measured values or the current function
// as a graph, panned with the arrow keys, zoomed with "+", "-" and a
// rectangle dragged with the mouse.

#include "shell/state.h"

namespace rtx {

ui::Window* CreatePlotWindow(State& state);

}  // namespace rtx
