#pragma once
// The table window's file commands: loading the standard format, the three
// imports, saving and the six exports, each with its file dialog.

#include "shell/state.h"

namespace rtx {

// A file command of MESSMENU (900..907, 112, 113, 116, 120); false for any other id.
bool RunTableFileCommand(State& state, ui::Window& window, int id);

}  // namespace rtx
