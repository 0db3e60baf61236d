#pragma once
// The help viewer: shows a help file's text from its start (its contents page).

#include <string_view>

namespace ui {

// name: the help file as the program names it ("RTX_HELP/MESSWERT.HLP").
void ShowHelp(std::string_view name, std::string_view text);

}  // namespace ui
