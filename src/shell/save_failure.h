#pragma once
// The one message every command shows when a save fails without a text of
// its own; the old file is kept by the save routine.

namespace ui {
class Window;
}

namespace rtx {

void ShowSaveFailure(ui::Window* owner);

}  // namespace rtx
