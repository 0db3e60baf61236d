#pragma once
// The unit converter's dialog EINHEITEN_DIALOG.

#include "shell/state.h"

namespace rtx {

// Converts as often as the user asks; the last input stays in FirstValue,
// the last result in SecondValue.
void RunUnitConversionDialog(State& state, ui::Window* owner);

}  // namespace rtx
