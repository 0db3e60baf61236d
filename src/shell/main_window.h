#pragma once
// The main window WNDPROC: its menu commands and keys go to what the areas
// registered; the commands of the shell itself are below.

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

// Command 107: formula buffering on or off, with its check mark and message.
void ToggleFormulaBuffering(State& state);

// Command 108: closes the main window, which ends the program.
void CloseMainWindow(State& state);

}  // namespace rtx
