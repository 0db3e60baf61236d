#pragma once
// The help entries of the main menu and the help viewer's file lookup.

#include <optional>
#include <string_view>

#include "shell/state.h"

namespace rtx {

// The help file of a main menu help command ("RTX_HELP/FORMEL.HLP"), if it is one.
std::optional<std::string_view> HelpFileOfCommand(int command);

// Shows the help file at its start, or tells the user it is missing.
void OpenHelpFile(State& state, std::string_view name);

}  // namespace rtx
