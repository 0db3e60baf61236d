#pragma once
// The commands of the pH window's menu: pH values, the constants queries,
// solubility, ionic strength, activity coefficients, standard potentials,
// electrolysis and the help files.

#include "shell/state.h"

namespace rtx {

// Runs menu command id of the pH window; false when the id is none of its
// built commands.
bool RunPhCommand(State& state, int id, ui::Window* owner);

}  // namespace rtx
