#pragma once
// The TeX dialogs: TEX_DIALOG for the settings of an output, TEX_GL_DIALOG for
// the equation to convert.

#include "shell/state.h"
#include "stoichiometry/tex_equation.h"

namespace rtx {

// Normal size with a frame to start with; cancelFlag tells a cancel.
TexSettings RunTexSettingsDialog(State& state, ui::Window* owner);

// The equation into CurrentEquation (at most 98 characters), not parsed.
void RunTexEquationDialog(State& state, ui::Window* owner);

}  // namespace rtx
