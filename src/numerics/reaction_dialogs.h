#pragma once
// The dialogs of the reaction systems: whether to load one or to begin anew,
// and the list of elementary reactions with their rate constants.

#include "numerics/reaction_system.h"
#include "shell/state.h"

namespace rtx {

enum class ReactionStart { Load, New };

// DGLSELECT_DIALOG: Escape means a new system, too.
ReactionStart RunReactionStartDialog(State& state, ui::Window* owner);

// DGLEDIT_DIALOG: edits the reactions of system in place; true for "Fertig,
// DGL-System speichern", false after Abbruch.
bool RunReactionEditDialog(State& state, ui::Window* owner, ReactionSystem& system);

}  // namespace rtx
