#pragma once
// The equation dialogs of the main window: the equation input in its two
// forms, the species pick list, the titration's sample mode and the amount
// of the reference species.

#include <cstddef>

#include "platform/ui/window.h"
#include "shell/state.h"
#include "stoichiometry/equation.h"
#include "stoichiometry/titration.h"

namespace rtx {

enum class EquationEntry { Entered, Cancelled };

// GLEICHUNG_DIALOG: the equation with coefficients into CurrentEquation and
// `species`, refused with a message while it does not parse.
EquationEntry RunEquationDialog(State& state, SpeciesList& species, ui::Window* owner);

// TGLEICHUNG_DIALOG: the thermochemistry window's twin, splitting the
// equation without coefficients; EductsOnly ignores everything from "=" on.
EquationEntry RunReactionEquationDialog(State& state, SpeciesList& species, SplitMode mode,
                                        ui::Window* owner);

// AUFSTELLEN_DIALOG: the equation to balance, preset with CurrentEquation.
EquationEntry RunBalanceInputDialog(State& state, SpeciesList& species, ui::Window* owner);

enum class PickHeading { Reference, Titrator, Titrand };
// How the pick list was left: by OK or a double click, or by closing it,
// which also takes the selected species.
enum class PickClosing { Confirmed, Closed };
struct SpeciesPick {
    std::size_t species = 0;  // counted from 0
    PickClosing closing = PickClosing::Confirmed;
};

// GLEICHUNG_SELECT: one species of a non-empty list.
SpeciesPick RunSpeciesPick(State& state, const SpeciesList& species, PickHeading heading, ui::Window* owner);

// TITRA2_DIALOG: whether the titrand is given in ml or in grams.
SampleMode RunSampleModeDialog(State& state, ui::Window* owner);

}  // namespace rtx
