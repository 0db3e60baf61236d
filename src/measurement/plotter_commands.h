#pragma once
// Opening the plotter from the main window (command 128, key F6, button 600)
// and the buttons of the plot palette.

#include "shell/state.h"

namespace rtx {

// The plotter, but only with at least two pairs with Y values or in function mode.
void OpenPlotterAfterDataCheck(State& state);

// 700: the graph type; afterwards the plotter when there is something to draw.
void GraphTypeCommand(State& state);
// 710: the scale; afterwards the plotter when two or more pairs have Y values.
void GraphScaleCommand(State& state);
// 720: back to autoscaling, with at least one pair or in function mode.
void ZoomResetCommand(State& state);
// 730: the open plotter's picture as a bitmap file.
void BitmapExportCommand(State& state);

}  // namespace rtx
