#include "shell/startup.h"

#include <new>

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

void ResetSharedState(State& state) {
    LoadElementSymbols(state.stoich.elements);
    state.dialogs.currentEquation.clear();
    state.dialogs.currentFormula.clear();
    ResetMeasurementTable(state.measurement);
    state.shell.screenSize = ui::ScreenSize();
    state.numerics.currentFunctionText.clear();
    state.numerics.currentFunctionName.clear();
    state.biochem.sequence.clear();
    for (std::string& line : state.workpad.lines) line.clear();
    for (std::string& name : state.stoich.macroNames) name.clear();
    InitElementTable(state.stoich.elements);
}

void ResetWorkpadFileAtStart(State& state) {
    if (ResetWorkpadFile() == FileResult::Written) return;
    ui::MessageBox(state.shell.mainWindow, "RTX.TXT-Initialisierung nicht möglich (CD-ROM-Start ?) !",
                   "Datei-Schreibfehler bei Datei RTX.TXT", ui::Icon::None);
}

bool AllocateThermoPool(State& state) {
    try {
        state.shell.thermoPool.assign(kThermoPoolBytes, std::byte{0});
        return true;
    } catch (const std::bad_alloc&) {
        ui::MessageBox(state.shell.mainWindow, "Nicht genügend freier Speicher !", "RKW wird beendet !",
                       ui::Icon::Error);
        return false;
    }
}

}  // namespace

int RunRetortix(State& state) {
    ui::SetApplicationIcon(ApplicationIcon());
    MainWindow mainWindow(state);
    if (ui::CreateAppWindow(MainWindowSpec(), mainWindow) == nullptr) return 1;

    SymbolRow symbolRow(state);
    PlotPalette plotPalette(state);
    CreateButtonRows(state, symbolRow, plotPalette);
    ResetSharedState(state);
    ResetWorkpadFileAtStart(state);
    if (AllocateThermoPool(state)) {
        ShowAboutBox(state);
    } else {
        state.shell.mainWindow->Destroy();
    }
    return ui::RunEventLoop();
}

}  // namespace rtx
