#pragma once
// The Qt side of ui::PollEscape: one pass through the pending events with
// every user input taken out of the way, Escape noted.

namespace ui::qt {

bool PollEscape();

// While a poll runs, work posted after a paint waits: it may open a dialog,
// and no command may start under the running computation.
bool IsPollingEscape();

}  // namespace ui::qt
