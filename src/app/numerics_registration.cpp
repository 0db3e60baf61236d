// Numerics, statistics and functions: the function window, which the main
// menu opens under three names, and the start condition of the current function.

#include "app/area_registrations.h"
#include "numerics/function_window.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"

namespace rtx {

void RegisterNumerics(Registry& registry) {
    registry.AddWindowCreator(WorkingWindow::Function, CreateFunctionWindow);
    for (const int command : {124, 129, 139}) {
        registry.AddCommand(command, OpenOrRaiseCommand(WorkingWindow::Function));
    }
    registry.AddKey(ui::vk::F1 + 6, 124);
    registry.AddKey('S', 129);
    registry.AddKey('F', 139);
    registry.AddStartStep([](State& state) {
        state.numerics.currentFunctionText.clear();
        state.numerics.currentFunctionName.clear();
    });
}

}  // namespace rtx
