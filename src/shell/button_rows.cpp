#include "shell/button_rows.h"

#include "resources/shell_dialogs.h"
#include "shell/registry.h"

namespace rtx {

namespace {

constexpr int kSymbolRowText = 65520;

}  // namespace

void SymbolRow::OnCommand(ui::DialogHandle&, int id, ui::Notification notification) {
    if (notification != ui::Notification::Clicked) return;
    for (const auto& [button, command] : res::kSymbolRowCommands) {
        if (button == id) RunMainCommand(state_, command);
    }
}

void PlotPalette::OnCommand(ui::DialogHandle&, int id, ui::Notification notification) {
    if (notification == ui::Notification::Clicked) RunSurfaceId(state_, {Surface::ElementPlot, id});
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
