#pragma once
// The workpad list dialog ZPAD and its twins in the working windows.

#include <string_view>

#include "shell/state.h"

namespace rtx {

// Opens the workpad dialog with the given owner under the given procedure
// name ("ZPAD_OUTPUT" in the main window, "ZPAD_PH" in the pH window, ...).
void ShowWorkpad(State& state, ui::Window* owner, std::string_view procedureName = "ZPAD_OUTPUT");

}  // namespace rtx
