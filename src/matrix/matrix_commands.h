#pragma once
// The commands of the matrix window's menu LGS_MATR (and its keys F1..F3):
// dialogs, calculation, workpad or message, and the cursor reset after A
// was replaced. The window repaints itself after every command.

#include "shell/state.h"

namespace rtx {

// Runs the command; false for an id that is not one of the menu's.
bool RunMatrixCommand(State& state, ui::Window* owner, int id);

}  // namespace rtx
