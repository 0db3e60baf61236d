#pragma once
// The thermochemistry window's dialogs: the record dialog, the Cp
// transformation, and its twins of the shared value and workpad dialogs.

#include <optional>

#include "shell/shared_dialogs.h"
#include "shell/state.h"
#include "thermo/cp_transform.h"
#include "thermo/thermo_record.h"

namespace rtx {

// THC_INSERTDIALOG: the record shown, the record typed; nothing on Abbruch.
std::optional<ThermoRecord> RunRecordDialog(State& state, const ThermoRecord& shown, ui::Window* owner);

// THC_POLYTRANSDIALOG: the four coefficients and the range; nothing on Abbruch.
std::optional<FourTermCp> RunCpTransformDialog(State& state, ui::Window* owner);

// WERTTHC_DIALOG: one non-zero value into FirstValue; the field starts with
// TextBuffer when the caller has set the preset marker 999.
// `accepts` refuses more values with "Ungültige Eingabe" (temperatures <= 0).
void RunThermoValueDialog(State& state, ui::Window* owner, ValueAcceptor accepts = nullptr);
// TZWEIER_DIALOG: ThirdValue and SecondValue, the second field not blank.
void RunThermoTwoValueDialog(State& state, ui::Window* owner, ValueAcceptor upperAccepts = nullptr,
                             ValueAcceptor lowerAccepts = nullptr);
// ZPAD_TOUTPUT
void ShowThermoWorkpad(State& state, ui::Window* owner);

}  // namespace rtx
