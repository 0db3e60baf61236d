#pragma once
// BWNDPROC: the biochemistry window, which shows the current sequence and
// carries the menu of the sequence analysis, the optics and the gas laws.

#include "platform/ui/window.h"
#include "shell/state.h"

namespace rtx {

// Creates the window owned by the main window; nullptr when it cannot be made.
ui::Window* CreateBioWindow(State& state);

// Its frame: at 80, 320 (300 on a screen at most 480 high), the screen's width
// less 100 wide and 90 high.
ui::Rect BioWindowRect(ui::Size screen);

}  // namespace rtx
