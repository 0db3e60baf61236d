#include "ph/ph_window.h"

#include <memory>

#include "ph/ph_commands.h"
#include "platform/ui/screen.h"
#include "resources/ph_menu.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {

class PhWindow final : public ui::WindowProcedure {
public:
    explicit PhWindow(State& state) : state_(state) {}

    void OnCommand(ui::Window& window, int id) override { RunPhCommand(state_, id, &window); }

    // The window paints nothing of its own.
    void OnPaint(ui::Window&, ui::Painter&) override {}

    void OnDestroy(ui::Window&) override { ClearWindowOpenFlag(state_, WorkingWindow::Ph); }

private:
    State& state_;
};

}  // namespace

ui::Window* CreatePhWindow(State& state) {
    const ui::Size screen = ui::ScreenSize();
    ui::WindowSpec spec;
    spec.className = "PH_INFO";
    spec.scriptName = "ph";
    spec.title = "pH-Berechnungen / Reaktionskinetik";
    spec.rect = ui::Rect{80, screen.height > 480 ? 210 : 200, screen.width - 100, 90};
    spec.menu = &res::PhMenu();
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    return CreateOwnedWindow<PhWindow>(state, spec);
}

}  // namespace rtx
