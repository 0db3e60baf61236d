#pragma once
// The commands of the function window: the current function from the file,
// typed anew or edited, its value for typed X and Y, and the function file.
// Each takes the window that owns its dialogs.

#include "numerics/numeric_message.h"
#include "shell/state.h"

namespace rtx {

void LoadFunctionCommand(State& state, ui::Window* owner);
void NewFunctionCommand(State& state, ui::Window* owner);
void EditFunctionCommand(State& state, ui::Window* owner);
void FunctionValueCommand(State& state, ui::Window* owner);
void InsertFunctionCommand(State& state, ui::Window* owner);
void RemoveFunctionCommand(State& state, ui::Window* owner);

// The function window and the plotter, where open, show the current function afresh.
void RepaintFunctionViews(State& state);

// Compiles the current function from a clear status; a failure leaves the status clear again.
bool CompileCurrentFunction(State& state);

// The box a numeric routine asked for, owned by the window.
void ShowNumericMessage(ui::Window* owner, const NumericMessage& message);

}  // namespace rtx
