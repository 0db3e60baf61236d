#pragma once
// The single-formula calculators of the thermochemistry window's
// "Reaktion" and "Thermodynamik" menus.

#include <map>

#include "shell/state.h"
#include "thermo/thermo_commands.h"
#include "thermo/thermo_message.h"

namespace rtx {

// A box the thermochemical calculations asked for, owned by the window.
void ShowThermoMessage(const ThermoMessage& message, ui::Window* owner);

// Every formula command by id (the box commands and the critical point).
const std::map<int, ThermoCommand>& FormulaCommandHandlers();

}  // namespace rtx
