#include "shell/working_windows.h"

#include "matrix/matrix_window.h"
#include "platform/ui/message_box.h"

namespace rtx {

namespace {

WindowOpenFlag& FlagOf(State& state, WorkingWindow window) {
    return state.shell.windowOpenFlags[static_cast<std::size_t>(window)];
}

// The creation routine of each working window; areas add theirs here.
ui::Window* CreateWorkingWindow(State& state, WorkingWindow window) {
    return window == WorkingWindow::Matrix ? CreateMatrixWindow(state) : nullptr;
}

}  // namespace

void OpenOrRaise(State& state, WorkingWindow window) {
    WindowOpenFlag& flag = FlagOf(state, window);
    if (flag.open && flag.window != nullptr) {
        flag.window->BringToTop();
        return;
    }
    flag.window = CreateWorkingWindow(state, window);
    flag.open = flag.window != nullptr;
}

void ClearWindowOpenFlag(State& state, WorkingWindow window) { FlagOf(state, window) = WindowOpenFlag{}; }

void OpenPlotterAfterDataCheck(State& state) {
    const MeasurementTable& table = state.measurement;
    if ((table.count <= 1 || !table.hasY) && !table.functionPlotMode) {
        ui::MessageBox(state.shell.mainWindow, "Zu wenig Meßwertpaare X,Y vorhanden", "No Data, no Fun !",
                       ui::Icon::Error);
        return;
    }
    OpenOrRaise(state, WorkingWindow::Plotter);
}

}  // namespace rtx
