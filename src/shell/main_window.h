#pragma once
// The main window WNDPROC: the menu RETORTIX, the key table and the help entries.

#include "platform/ui/window.h"
#include "shell/state.h"

namespace rtx {

class MainWindow final : public ui::WindowProcedure {
public:
    explicit MainWindow(State& state) : state_(state) {}
    void OnCreate(ui::Window& window) override;
    void OnCommand(ui::Window& window, int id) override;
    void OnKeyDown(ui::Window& window, const ui::KeyEvent& key) override;
    void OnDestroy(ui::Window& window) override;

private:
    State& state_;
};

// One command of the main menu, also used by the button row and the keys.
void RunMainCommand(State& state, int id);

// The command a key of the main window stands for, or 0. Ctrl is not looked at.
int MainCommandOfKey(int virtualKey);

}  // namespace rtx
