#pragma once
// The hourglass while a long computation runs.

namespace ui {

void SetWaitCursor(bool on);

// Shows the hourglass for its lifetime.
class WaitCursor final {
public:
    WaitCursor() { SetWaitCursor(true); }
    ~WaitCursor() { SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ui
