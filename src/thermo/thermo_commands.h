#pragma once
// The commands of the thermochemistry window's menu THCHEMIE. Each takes
// the state and the window that owns its dialogs.

#include <map>

#include "shell/state.h"

namespace rtx {

using ThermoCommand = void (*)(State&, ui::Window*);

// The menu commands by id; the keys of the window stand for them too.
const std::map<int, ThermoCommand>& ThermoCommands();

void LoadDatabaseCommand(State& state, ui::Window* owner);     // 107, F1
void SaveDatabaseCommand(State& state, ui::Window* owner);     // 105, F2
void ImportAsciiCommand(State& state, ui::Window* owner);      // 103
void ExportAsciiCommand(State& state, ui::Window* owner);      // 115
void NewDatabaseCommand(State& state, ui::Window* owner);      // 106, F9
void EditRecordCommand(State& state, ui::Window* owner);       // 104, F3, double click
void NewRecordCommand(State& state, ui::Window* owner);        // 101, Insert
void DeleteRecordCommand(State& state, ui::Window* owner);     // 102, Delete
void CpAtTemperatureCommand(State& state, ui::Window* owner);  // 111
void TransformCpCommand(State& state, ui::Window* owner);      // 136
void ThermoHelpCommand(State& state, ui::Window* owner);       // 117
void QuickJumpHelpCommand(State& state, ui::Window* owner);    // 135

}  // namespace rtx
