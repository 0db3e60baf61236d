#include "shell/main_window.h"

#include <array>
#include <utility>

#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "resources/main_menu.h"
#include "shell/about_box.h"
#include "shell/help_files.h"
#include "shell/working_windows.h"
#include "stoichiometry/conversion_commands.h"
#include "stoichiometry/equation_commands.h"
#include "stoichiometry/formula_commands.h"
#include "stoichiometry/macro_commands.h"
#include "stoichiometry/mixed_phase_commands.h"
#include "stoichiometry/tex_commands.h"

namespace rtx {

namespace {

constexpr std::array<std::pair<int, int>, 23> kKeyTable = {{
    {'A', 118},
    {'B', 119},
    {'E', 112},
    {'F', 139},
    {'G', 137},
    {'K', 140},
    {'M', 102},
    {'O', 136},
    {'P', 134},
    {'R', 114},
    {'S', 129},
    {'T', 113},
    {'U', 190},
    {'X', 164},
    {ui::vk::F1, 104},
    {ui::vk::F1 + 1, 103},
    {ui::vk::F1 + 2, 126},
    {ui::vk::F1 + 3, 132},
    {ui::vk::F1 + 4, 916},
    {ui::vk::F1 + 5, 128},
    {ui::vk::F1 + 6, 124},
    {ui::vk::F1 + 7, 125},
    {ui::vk::F1 + 8, 147},
}};

void ToggleFormulaBuffering(State& state) {
    ShellState& shell = state.shell;
    shell.formulaBuffering = !shell.formulaBuffering;
    shell.mainWindow->CheckMenuItem(res::kFormulaBufferingCommand, shell.formulaBuffering);
    ui::MessageBox(
        shell.mainWindow,
        shell.formulaBuffering ? "Formel-/Gleichungspufferung ein" : "Formel-/Gleichungspufferung aus",
        "Eingabe-Pufferung", ui::Icon::None);
}

void SaveTexEquation(State& state) {
    if (state.dialogs.currentEquation.empty()) {
        ui::MessageBox(state.shell.mainWindow, "Keine Gleichung definiert !", "Fehlermeldung",
                       ui::Icon::Error);
        return;
    }
    TexEquationCommand(state, state.shell.mainWindow);
}

// Working windows by the commands that open them.
std::optional<WorkingWindow> WindowOfCommand(int id) {
    switch (id) {
        case 916:
        case 122:
        case 127:
        case 148:
        case 131:
            return WorkingWindow::Measurement;
        case 124:
        case 129:
        case 139:
            return WorkingWindow::Function;
        case 125:
            return WorkingWindow::Matrix;
        case 132:
            return WorkingWindow::PeriodicTable;
        case 147:
            return WorkingWindow::Thermo;
        case 134:
        case 133:
        case 141:
            return WorkingWindow::Ph;
        case 126:
        case 136:
        case 137:
            return WorkingWindow::Biochemistry;
        default:
            return std::nullopt;
    }
}

}  // namespace

void RunMainCommand(State& state, int id) {
    ui::Window* main = state.shell.mainWindow;
    switch (id) {
        case 254:
            ShowAboutBox(state);
            return;
        case 108:
            main->Destroy();
            return;
        case 102:
            state.dialogs.dialogTitle = "Molmassenbestimmung einer chemischen Formel ";
            MolarMassCommand(state, main);
            return;
        case 104:
            FormulaQuantitiesCommand(state, main);
            return;
        case 118:
            MassToAmountCommand(state, main);
            return;
        case 119:
            AmountToMassCommand(state, main);
            return;
        case 103:
            EquationQuantitiesCommand(state, main);
            return;
        case 105:
            LoadEquationCommand(state, main);
            return;
        case 106:
            SaveEquationCommand(state, main);
            return;
        case 112:
            EmpiricalFormulaCommand(state, main);
            return;
        case 113:
            TitrationCommand(state, main);
            return;
        case 114:
            BalanceCommand(state, main);
            return;
        case 140:
            KjeldahlCommand(state, main);
            return;
        case 110:
            SaveTexEquation(state);
            return;
        case 111:
            TexGeneratorCommand(state, main);
            return;
        case 115:
            LoadMacrosCommand(state, main);
            return;
        case 116:
            SaveMacrosCommand(state, main);
            return;
        case 117:
            FormulaMacroCommand(state, main);
            return;
        case 121:
            UnitConversionCommand(state, main);
            return;
        case 120:
        case 123:
        case 160:
        case 161:
        case 190:
            SolutionCommand(state, static_cast<SolutionCalculation>(id), main);
            return;
        case 162:
            HydrateSolutionCommand(state, main);
            return;
        case 189:
            MixingCrossCommand(state, main);
            return;
        case 164:
            MixedPhaseSolverCommand(state, main);
            return;
        case res::kFormulaBufferingCommand:
            ToggleFormulaBuffering(state);
            return;
        case 128:
            OpenPlotterAfterDataCheck(state);
            return;
        default:
            break;
    }
    if (const std::optional<WorkingWindow> window = WindowOfCommand(id)) {
        OpenOrRaise(state, *window);
    } else if (const std::optional<std::string_view> help = HelpFileOfCommand(id)) {
        OpenHelpFile(state, *help);
    }
}

int MainCommandOfKey(int virtualKey) {
    for (const auto& [key, command] : kKeyTable) {
        if (key == virtualKey) return command;
    }
    return 0;
}

void MainWindow::OnCreate(ui::Window& window) {
    state_.shell.mainWindow = &window;
    state_.shell.formulaBuffering = true;
}

void MainWindow::OnCommand(ui::Window&, int id) { RunMainCommand(state_, id); }

void MainWindow::OnKeyDown(ui::Window&, const ui::KeyEvent& key) {
    if (const int command = MainCommandOfKey(key.virtualKey)) RunMainCommand(state_, command);
}

void MainWindow::OnDestroy(ui::Window&) {
    ShellState& shell = state_.shell;
    if (shell.symbolRow != nullptr) shell.symbolRow->End(0);
    if (shell.elementPlot != nullptr) shell.elementPlot->End(0);
    shell.thermoPool.clear();
    shell.thermoPool.shrink_to_fit();
    shell.mainWindow = nullptr;
    ui::Quit(0);
}

}  // namespace rtx
