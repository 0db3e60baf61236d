#include "measurement/plotter_commands.h"

#include "platform/ui/message_box.h"
#include "shell/working_windows.h"

namespace rtx {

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
