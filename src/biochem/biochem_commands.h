#pragma once
// The commands of the biochemistry window's menu and keys.

#include "platform/ui/window.h"
#include "shell/state.h"

namespace rtx {

inline constexpr const char* kBioWorkpad = "ZPAD_BOUTPUT";

// Runs the command with this menu id in the given window (its dialogs and
// boxes are owned by it); false for an id that is no biochemistry command.
bool RunBiochemCommand(State& state, int id, ui::Window* window);

// The sequence commands: analysis (101, 102), files (103, 104), entry (121),
// overviews and input rules (105, 106, 108), help (107).
bool RunSequenceCommand(State& state, int id, ui::Window* window);
// The optics and gas-law calculators (109 to 126).
bool RunCalculatorCommand(State& state, int id, ui::Window* window);

}  // namespace rtx
