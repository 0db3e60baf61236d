#include "shell/button_rows.h"

#include <array>
#include <utility>

#include "resources/shell_dialogs.h"
#include "shell/main_window.h"

namespace rtx {

namespace {

constexpr int kSymbolRowText = 65520;

// Each button of SYMBOL_ROW stands for a main menu command.
constexpr std::array<std::pair<int, int>, 10> kSymbolButtons = {{
    {550, 104},
    {560, 103},
    {570, 126},
    {580, 132},
    {590, 916},
    {600, 128},
    {610, 124},
    {620, 125},
    {630, 147},
    {640, 134},
}};

}  // namespace

void SymbolRow::OnCommand(ui::DialogHandle&, int id, ui::Notification notification) {
    if (notification != ui::Notification::Clicked) return;
    for (const auto& [button, command] : kSymbolButtons) {
        if (button == id) RunMainCommand(state_, command);
    }
}

void CreateButtonRows(State& state, SymbolRow& symbolRow, PlotPalette& plotPalette) {
    state.shell.elementPlot = ui::CreateModelessDialog(
        res::ElementPlot(), plotPalette, state.shell.mainWindow, ui::Placement::Floating, {6, 39});
    state.shell.symbolRow = ui::CreateModelessDialog(res::SymbolRow(), symbolRow, state.shell.mainWindow,
                                                     ui::Placement::ChildTopLeft, {0, 0});
}

void SetSymbolRowText(State& state, std::string_view text) {
    if (state.shell.symbolRow != nullptr) state.shell.symbolRow->SetText(kSymbolRowText, text);
}

}  // namespace rtx
