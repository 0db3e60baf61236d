#pragma once
// The function window FUNK_INFO: the current function and the menu of the
// numeric commands.

#include "shell/state.h"

namespace rtx {

ui::Window* CreateFunctionWindow(State& state);

}  // namespace rtx
