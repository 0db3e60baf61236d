// Biochemistry: the window of the sequence analysis, the optics and the gas
// laws, opened by three main menu commands and their keys.

#include "app/area_registrations.h"
#include "biochem/biochem_window.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"

namespace rtx {

void RegisterBiochemistry(Registry& registry) {
    for (const int command : {126, 136, 137}) {
        registry.AddCommand(command, OpenOrRaiseCommand(WorkingWindow::Biochemistry));
    }
    registry.AddKey(ui::vk::F1 + 2, 126);
    registry.AddKey('O', 136);
    registry.AddKey('G', 137);
    registry.AddWindowCreator(WorkingWindow::Biochemistry, CreateBioWindow);
    registry.AddStartStep([](State& state) { state.biochem.sequence.clear(); });
}

}  // namespace rtx
