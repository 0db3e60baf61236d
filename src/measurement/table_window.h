#pragma once
// The measured-value window MESSWNDPROC (class "Messwert"): the table as a
// two-column grid, edited cell by cell in place.

#include "shell/state.h"

namespace rtx {

// Makes the one table window; the main window's open flag keeps it single.
ui::Window* CreateTableWindow(State& state);

}  // namespace rtx
