#pragma once
// The reaction commands of the thermochemistry window: the equation input,
// the evaluation against the database (full, educt side, Ulich), K from the
// law of mass action and the equilibrium search.

#include <map>

#include "shell/state.h"
#include "thermo/thermo_commands.h"

namespace rtx {

// The law of mass action over concentrations the user types; 0 after
// Abbruch or an error (whose box has been shown).
double AskMassActionQuotient(State& state, ui::Window* owner);

const std::map<int, ThermoCommand>& ReactionCommandHandlers();

}  // namespace rtx
