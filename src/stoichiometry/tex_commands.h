#pragma once
// The TeX commands: one typed equation to a .TEX file, and the generator that
// converts every line of an ASCII file.

#include "shell/state.h"

namespace rtx {

// Without a CurrentEquation only says so.
void TexEquationCommand(State& state, ui::Window* owner);
void TexGeneratorCommand(State& state, ui::Window* owner);

}  // namespace rtx
