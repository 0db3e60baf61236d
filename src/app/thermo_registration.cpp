// Thermochemistry: the window with its substance database, opened by 147
// (F9) and the SYMBOL_ROW button; the view "show database" for scripts.

#include "app/area_registrations.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"
#include "thermo/thermo_report.h"
#include "thermo/thermo_window.h"

namespace rtx {

void RegisterThermo(Registry& registry) {
    registry.AddCommand(147, OpenOrRaiseCommand(WorkingWindow::Thermo));
    registry.AddKey(ui::vk::F1 + 8, 147);
    registry.AddWindowCreator(WorkingWindow::Thermo, CreateThermoWindow);
    registry.AddScriptView("database", [](const State& state) { return DatabaseReport(state.thermoPool); });
}

}  // namespace rtx
