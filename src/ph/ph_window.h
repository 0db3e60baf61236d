#pragma once
// PHWNDPROC: the pH window, a thin window that carries only its menu PH_MENU.

#include "shell/state.h"

namespace rtx {

// Creates the window below the main window's button rows; nullptr when it
// cannot be made.
ui::Window* CreatePhWindow(State& state);

}  // namespace rtx
