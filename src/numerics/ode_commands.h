#pragma once
// The "&DGL" menu of the function window. The initial-value problems
// y' = f(X, Y) of the current function (classical Runge-Kutta,
// Runge-Kutta-Fehlberg, the implicit trapezoidal rule for stiff equations)
// replace the measured-value table with their solution points. The reaction
// systems are edited and stored, listed, and integrated for typed initial
// concentrations; a system lives only while its command runs, its .DGS file
// is what stays.

#include "shell/state.h"

namespace rtx {

void RungeKutta4Command(State& state, ui::Window* owner);
void RungeKuttaFehlbergCommand(State& state, ui::Window* owner);
void StiffOdeCommand(State& state, ui::Window* owner);

// In reaction_commands.cpp.
void EditReactionSystemCommand(State& state, ui::Window* owner);
void ListReactionSystemCommand(State& state, ui::Window* owner);
void SolveReactionSystemCommand(State& state, ui::Window* owner);

}  // namespace rtx
