#pragma once
// The periodic table window's commands; each runs with the window as the
// owner of its dialogs and message boxes.

#include "shell/state.h"

namespace rtx {

void GroupInfoCommand(State& state, ui::Window* owner);
void CationInfoCommand(State& state, ui::Window* owner);
void AnionInfoCommand(State& state, ui::Window* owner);
// Asks for one formula after the other until "Schluß" or an empty input.
void FormulaIdentifierCommand(State& state, ui::Window* owner);
void FormulaExerciserCommand(State& state, ui::Window* owner);
// A reference table (commands 101 to 111 and 113 to 116); false for any other command.
bool ReferenceTableCommand(State& state, int command, ui::Window* owner);
void PeriodicHelpCommand(State& state);

}  // namespace rtx
