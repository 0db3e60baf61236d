#pragma once
// The composition point: the one place that names every area. Each area
// registers its main window commands, keys, plot palette buttons, working
// window, start steps and script views in its own registration file here.

#include <vector>

#include "shell/registry.h"
#include "shell/state.h"

namespace rtx {

// Everything every area registers.
void RegisterAreas(Registry& registry);

// The ids of the main menu, the key table and the plot palette whose area is
// not part of the program yet; nothing happens for them. An area that lands
// registers its ids and takes them out of this list.
const std::vector<SurfaceId>& NotBuiltYet();

// The whole program with every area registered; returns the exit code.
int RunRetortix(State& state);

}  // namespace rtx
