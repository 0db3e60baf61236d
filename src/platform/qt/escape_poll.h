#pragma once
// The Qt side of ui::PollEscape: one pass through the pending events with
// every user input taken out of the way, Escape noted.

namespace ui::qt {

bool PollEscape();

}  // namespace ui::qt
