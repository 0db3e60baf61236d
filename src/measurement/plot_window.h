#pragma once
// The plotter window MESS_PLOT: the measured values or the current function
// as a graph, panned with the arrow keys, zoomed with "+", "-" and a
// rectangle dragged with the mouse.

#include "measurement/plot_axis.h"
#include "shell/state.h"

namespace rtx {

ui::Window* CreatePlotWindow(State& state);

// The plot of the state into a client area of that size, as the window
// paints it; false when the X values are not ascending and nothing was drawn.
bool PaintPlot(State& state, ui::Painter& painter, PlotArea area);

}  // namespace rtx
