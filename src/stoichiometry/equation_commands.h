#pragma once
// The equation commands of the main menu: balancing, the equation files,
// quantities from an equation, titration, Kjeldahl nitrogen and the
// empirical formula.

#include "platform/ui/window.h"
#include "shell/state.h"

namespace rtx {

void BalanceCommand(State& state, ui::Window* owner);             // 114, key R
void LoadEquationCommand(State& state, ui::Window* owner);        // 105
void SaveEquationCommand(State& state, ui::Window* owner);        // 106
void EquationQuantitiesCommand(State& state, ui::Window* owner);  // 103, key F2, button 560
void TitrationCommand(State& state, ui::Window* owner);           // 113, key T
void KjeldahlCommand(State& state, ui::Window* owner);            // 140, key K
void EmpiricalFormulaCommand(State& state, ui::Window* owner);    // 112, key E

}  // namespace rtx
