#pragma once
// PSEWNDPROC: the periodic table window with its coloured table, element
// clicks and menu PSE_MENU.

#include "shell/state.h"

namespace rtx {

// Creates the window at the screen's current size; nullptr when it cannot
// be made.
ui::Window* CreatePeriodicWindow(State& state);

}  // namespace rtx
