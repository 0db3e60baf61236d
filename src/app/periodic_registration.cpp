// The periodic table: its window, opened by the main menu command 132, the
// key F4 and the SYMBOL_ROW button 580 that names that command.

#include "app/area_registrations.h"
#include "periodic/periodic_window.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"

namespace rtx {

void RegisterPeriodic(Registry& registry) {
    registry.AddWindowCreator(WorkingWindow::PeriodicTable, CreatePeriodicWindow);
    registry.AddCommand(132, OpenOrRaiseCommand(WorkingWindow::PeriodicTable));
    registry.AddKey(ui::vk::F1 + 3, 132);
}

}  // namespace rtx
