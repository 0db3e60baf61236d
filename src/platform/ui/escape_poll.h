#pragma once
// A long computation that the user may cancel asks now and then whether
// Escape was pressed. Meanwhile the windows keep painting, and no other
// input reaches the program, so that no other command can start.

namespace ui {

// True when the user pressed Escape since the last poll.
bool PollEscape();

}  // namespace ui
