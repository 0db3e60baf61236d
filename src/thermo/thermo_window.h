#pragma once
// The thermochemistry window TWNDPROC: the listing of the substance
// database, its keys, mouse and scroll bar.

#include "shell/state.h"

namespace rtx {

// Makes the window (class THC_INFO, script name "thermo").
ui::Window* CreateThermoWindow(State& state);

// After a change of the database: scroll bar and listing follow, when the
// window is open.
void ShowDatabaseChange(State& state);

}  // namespace rtx
