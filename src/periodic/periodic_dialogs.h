#pragma once
// The periodic table window's own dialogs: the element properties, the group
// choice, the identifier's result and the formula exerciser.

#include "shell/state.h"

namespace rtx {

// ELEMENT_DIALOG for the selected element.
void RunElementDialog(State& state, ui::Window* owner);

// GRUPPEN_DIALOG: GroupNumber and GroupKind; false when the dialog was
// closed without "OK".
bool RunGroupDialog(State& state, ui::Window* owner);

// IDENTIFIER_DIALOG with DialogTitle and FirstLabel; "Schluß" ends the
// identifier's repetition.
void RunIdentifierDialog(State& state, ui::Window* owner);

// EXERCISER_DIALOG until "Schluß".
void RunExerciserDialog(State& state, ui::Window* owner);

}  // namespace rtx
