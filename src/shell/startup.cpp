#include "shell/startup.h"

#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "resources/main_menu.h"
#include "resources/pictures.h"
#include "shell/about_box.h"
#include "shell/button_rows.h"
#include "shell/main_window.h"
#include "shell/workpad.h"

namespace rtx {

namespace {

ui::WindowSpec MainWindowSpec() {
    ui::WindowSpec spec;
    spec.className = "Retortix";
    spec.scriptName = "main";
    spec.title = "Retortix Kolbenstand for Windows 1.03";
    spec.menu = &res::RetortixMenu();
    spec.show = ui::ShowState::Maximised;
    spec.background = ui::kLightGrey;
    return spec;
}

// The shell's own part of the start condition; each area's part follows
// through the start steps it registered.
void ResetSharedState(State& state, const Registry& registry) {
    state.dialogs.currentEquation.clear();
    state.dialogs.currentFormula.clear();
    state.shell.screenSize = ui::ScreenSize();
    for (std::string& line : state.workpad.lines) line.clear();
    registry.RunStartSteps(state);
}

void ResetWorkpadFileAtStart(State& state) {
    if (ResetWorkpadFile() == FileResult::Written) return;
    ui::MessageBox(state.shell.mainWindow, "RTX.TXT-Initialisierung nicht möglich (CD-ROM-Start ?) !",
                   "Datei-Schreibfehler bei Datei RTX.TXT", ui::Icon::None);
}

bool AllocateThermoPool(State& state) {
    if (AllocateThermoPool(state.thermoPool)) return true;
    ui::MessageBox(state.shell.mainWindow, "Nicht genügend freier Speicher !", "RKW wird beendet !",
                   ui::Icon::Error);
    return false;
}

int StartAndRun(State& state, const Registry& registry) {
    ui::SetApplicationIcon(ApplicationIcon());
    MainWindow mainWindow(state);
    if (ui::CreateAppWindow(MainWindowSpec(), mainWindow) == nullptr) return 1;

    SymbolRow symbolRow(state);
    PlotPalette plotPalette(state);
    CreateButtonRows(state, symbolRow, plotPalette);
    ResetSharedState(state, registry);
    ResetWorkpadFileAtStart(state);
    if (AllocateThermoPool(state)) {
        ShowAboutBox(state);
    } else {
        state.shell.mainWindow->Destroy();
    }
    return ui::RunEventLoop();
}

}  // namespace

int RunProgram(State& state, const Registry& registry) {
    state.shell.registry = &registry;
    const int status = StartAndRun(state, registry);
    state.shell.registry = nullptr;
    return status;
}

}  // namespace rtx
