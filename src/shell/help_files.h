#pragma once
// The help entries of the main menu and the help viewer's file lookup.

#include <span>
#include <string_view>

#include "shell/state.h"

namespace rtx {

struct HelpEntry {
    int command = 0;
    std::string_view file;  // "RTX_HELP/FORMEL.HLP"
};

// The help commands of the main menu with their files.
std::span<const HelpEntry> HelpEntries();

// Shows the help file at its start, or tells the user it is missing.
void OpenHelpFile(State& state, std::string_view name);

}  // namespace rtx
