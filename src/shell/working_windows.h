#pragma once
// Opening the working windows, each at most once, by the creators the areas registered.

#include "shell/registry.h"
#include "shell/state.h"

namespace rtx {

// Brings the window to the top if it exists, otherwise creates it and sets
// its open flag. A window without a registered creator stays shut.
void OpenOrRaise(State& state, WorkingWindow window);

// The main menu command that opens or raises the window.
Handler OpenOrRaiseCommand(WorkingWindow window);

// Called by a working window when it is destroyed.
void ClearWindowOpenFlag(State& state, WorkingWindow window);

}  // namespace rtx
