#pragma once
// What every group of the pH window's commands does alike: boxes from
// messages, workpad lines through ZPAD_PH and the choice of a table entry.

#include <optional>
#include <string>
#include <vector>

#include "ph/ph_message.h"
#include "ph/ph_table.h"
#include "shell/state.h"

namespace rtx {

void Show(ui::Window* owner, const PhMessage& message);

// Shows the check's box when there is one; true when the command may go on.
bool Passes(ui::Window* owner, const std::optional<PhMessage>& refusal);

// The lines from line 0 on, then the workpad dialog ZPAD_PH.
void ShowLines(State& state, const std::vector<std::string>& lines, ui::Window* owner);

std::string TablePath(const State& state);

// SelectPhEntry: the selection list of the kind, then the lookup; a table
// problem is shown and ends the command.
std::optional<PhEntry> SelectEntry(State& state, PhKind kind, ui::Window* owner);

}  // namespace rtx
