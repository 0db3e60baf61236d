#include "shell/main_window.h"

#include "platform/ui/message_box.h"
#include "resources/main_menu.h"
#include "shell/registry.h"

namespace rtx {

void ToggleFormulaBuffering(State& state) {
    ShellState& shell = state.shell;
    shell.formulaBuffering = !shell.formulaBuffering;
    shell.mainWindow->CheckMenuItem(res::kFormulaBufferingCommand, shell.formulaBuffering);
    ui::MessageBox(
        shell.mainWindow,
        shell.formulaBuffering ? "Formel-/Gleichungspufferung ein" : "Formel-/Gleichungspufferung aus",
        "Eingabe-Pufferung", ui::Icon::None);
}

void CloseMainWindow(State& state) { state.shell.mainWindow->Destroy(); }

void MainWindow::OnCreate(ui::Window& window) {
    state_.shell.mainWindow = &window;
    state_.shell.formulaBuffering = true;
}

void MainWindow::OnCommand(ui::Window&, int id) { RunMainCommand(state_, id); }

// The modifiers are not looked at: a letter acts alike with and without Ctrl.
void MainWindow::OnKeyDown(ui::Window&, const ui::KeyEvent& key) {
    RunSurfaceId(state_, {Surface::Key, key.virtualKey});
}

void MainWindow::OnDestroy(ui::Window&) {
    ShellState& shell = state_.shell;
    if (shell.symbolRow != nullptr) shell.symbolRow->End(0);
    if (shell.elementPlot != nullptr) shell.elementPlot->End(0);
    ReleaseThermoPool(state_.thermoPool);
    shell.mainWindow = nullptr;
    ui::Quit(0);
}

}  // namespace rtx
