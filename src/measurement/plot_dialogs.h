#pragma once
// The plotter's dialogs: the graph type with function mode, and the
// autoscale reset.

#include "shell/state.h"

namespace rtx {

// GRAPHTYP_DIALOG: the settings it takes are stored when it closes with OK.
void RunGraphTypeDialog(State& state, ui::Window* owner);

// GRAPHSCALE_DIALOG: the switches and, for an axis that is not autoscaled,
// the view typed; cancelFlag tells of Abbruch.
void RunGraphScaleDialog(State& state, ui::Window* owner);

// ZOOM_DIALOG: true when the user chose "&Autoscale".
bool RunZoomResetDialog(State& state, ui::Window* owner);

}  // namespace rtx
