#pragma once
// The mixed-phase solver's dialogs GEMISCH_DIALOG (totals of the mixture) and
// MISCH_DIALOG (one substance). Their fields take their texts from workpad
// lines and leave the typed texts there: the mixture dialog lines 1 to 4, the
// substance dialog lines 1 to 12. The prompt is TextBuffer.

#include <string>

#include "shell/state.h"
#include "stoichiometry/mixed_phase.h"

namespace rtx {

// The characters a field takes and a workpad line keeps for it.
inline constexpr std::size_t kMixedPhaseFieldChars = 59;

// OK reads the totals into the mixture; a field that holds no number keeps
// the dialog open with the focus on it.
void RunMixtureDialog(State& state, Mixture& mixture, ui::Window* owner);

enum class SubstanceDialogMode { Input, Result };

struct SubstanceEntry {
    int number = 1;  // 1 or 2
    Substance* values = nullptr;
    std::string* formula = nullptr;
};

// OK reads the formula (its molar mass) and the quantities; in input mode it
// asks whether the substance is complete.
void RunSubstanceDialog(State& state, const SubstanceEntry& entry, SubstanceDialogMode mode,
                        ui::Window* owner);

}  // namespace rtx
