#pragma once
// The formula commands of the main menu: molar mass, formula quantities and
// the conversions between mass and amount of substance.

#include <string_view>

#include "platform/ui/window.h"
#include "shell/state.h"

namespace rtx {

// Molar mass of a formula into the workpad; the caller sets DialogTitle. A
// working window shows the workpad under its own procedure name.
void MolarMassCommand(State& state, ui::Window* owner, std::string_view workpadName = "ZPAD_OUTPUT");
void FormulaQuantitiesCommand(State& state, ui::Window* owner);
void MassToAmountCommand(State& state, ui::Window* owner);
void AmountToMassCommand(State& state, ui::Window* owner);

// FMENGE_EINGABE: an amount and its purity into UsedAmount, prompted by DialogTitle.
void RunQuantityDialog(State& state, ui::Window* owner);

}  // namespace rtx
