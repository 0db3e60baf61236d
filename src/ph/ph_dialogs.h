#pragma once
// The pH window's dialogs: its copies of the shared value, formula and text
// inputs, the three selection lists and the ampholyte's choice. Each returns
// nothing when the user cancelled.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/state.h"

namespace rtx {

// WERT_PH: one value that is not 0, with an empty preset.
std::optional<double> ReadPhValue(State& state, std::string_view prompt, ui::Window* owner);

// IONENSTAERKE_DIALOG: up to 39 characters of text, unchecked.
std::optional<std::string> ReadSaltFormula(State& state, std::string_view prompt, ui::Window* owner);

// EFORMEL_DIALOG: a formula parsed into CurrentFormula; false when cancelled.
bool ReadPhFormula(State& state, std::string_view prompt, ui::Window* owner);

// PH_SELECT, POTENTIAL_SELECT and LOESL_SELECT: the names in a list under the
// heading, the first one preselected. The chosen name (also in DialogTitle),
// or nothing when the list was closed without a choice.
std::optional<std::string> RunPhSelection(State& state, std::string_view procedure, std::string_view heading,
                                          const std::vector<std::string>& names, ui::Window* owner);

enum class AmpholyteMethod { Approximation, Newton };

// AMPH_DIALOG: the approximation (button 1) or Newton (button 2 and the cancel key).
AmpholyteMethod RunAmpholyteDialog(State& state, ui::Window* owner);

}  // namespace rtx
