#pragma once
// The matrix window LGSMATRIX (procedure LGSWNDPROC): the grid of A and b
// with its cell editor, the menu LGS_MATR and the keys.

#include "shell/state.h"

namespace rtx {

// Makes the window, or nothing when the backend cannot.
ui::Window* CreateMatrixWindow(State& state);

}  // namespace rtx
