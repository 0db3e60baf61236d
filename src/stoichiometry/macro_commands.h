#pragma once
// The formula macro commands: define the macros, load and save a .FOR file.

#include "shell/state.h"

namespace rtx {

void FormulaMacroCommand(State& state, ui::Window* owner);
void LoadMacrosCommand(State& state, ui::Window* owner);
void SaveMacrosCommand(State& state, ui::Window* owner);

}  // namespace rtx
