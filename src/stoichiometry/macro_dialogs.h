#pragma once
// The formula macro dialog FMACRO_DIALOG: names and molar masses of Za to Zj.
// The workpad lines 0 to 9 serve as the texts of the mass fields.

#include "shell/state.h"

namespace rtx {

void RunFormulaMacroDialog(State& state, ui::Window* owner);

}  // namespace rtx
