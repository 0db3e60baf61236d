#pragma once
// The plotter window MESS_PLOT: the measured values or the current function
// as a graph, panned with the arrow keys, zoomed with "+", "-" and a
// rectangle dragged with the mouse.

#include <optional>

#include "measurement/plot_axis.h"
#include "numerics/numeric_message.h"
#include "shell/state.h"

namespace rtx {

ui::Window* CreatePlotWindow(State& state);

struct PlotPaint {
    bool sorted = true;                    // false: the X values do not ascend and nothing was drawn
    bool curveRefreshed = false;           // the curve's silent fit or spline check ran
    std::optional<NumericMessage> notice;  // what that run refused
};

// The plot of the state into a client area of that size, as the window paints it.
PlotPaint PaintPlot(State& state, ui::Painter& painter, PlotArea area);

}  // namespace rtx
