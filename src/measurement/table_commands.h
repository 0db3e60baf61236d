#pragma once
// The table window's menu commands. Every command ends by bringing the table
// window to the top.

#include "measurement/table_writer.h"
#include "shell/state.h"

namespace rtx {

// What a write into the table touches, taken from the state block.
TableContext TableContextOf(State& state);

// A command of MESSMENU; false when the id is none of them.
bool RunTableCommand(State& state, ui::Window& window, int id);

}  // namespace rtx
