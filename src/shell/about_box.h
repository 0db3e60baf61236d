#pragma once
// The about box DESIGN.

#include "shell/state.h"

namespace rtx {

void ShowAboutBox(State& state);

}  // namespace rtx
