#pragma once
// Named views of the program's state for the script mode's "show NAME": each
// returns the lines to print. Areas register theirs at start-up; a backend
// with windows has no use for them and ignores them.

#include <functional>
#include <string>
#include <vector>

namespace ui {

using StateView = std::function<std::vector<std::string>()>;

// A second view of the same name replaces the first.
void AddStateView(std::string name, StateView lines);

}  // namespace ui
