// The pH window, opened by the main menu commands 134, 133 and 141 and the key P.

#include "app/area_registrations.h"
#include "ph/ph_window.h"
#include "shell/working_windows.h"

namespace rtx {

void RegisterPh(Registry& registry) {
    registry.AddWindowCreator(WorkingWindow::Ph, CreatePhWindow);
    for (int command : {134, 133, 141}) registry.AddCommand(command, OpenOrRaiseCommand(WorkingWindow::Ph));
    registry.AddKey('P', 134);
}

}  // namespace rtx
