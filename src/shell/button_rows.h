#pragma once
// The two modeless button rows: SYMBOL_ROW across the main window and the
// floating plot palette ELEMENT_PLOT.

#include <string_view>

#include "platform/ui/dialog.h"
#include "shell/state.h"

namespace rtx {

// UNMODAL_SYMBOL: each button stands for the main menu command registered for it.
class SymbolRow final : public ui::DialogProcedure {
public:
    explicit SymbolRow(State& state) : state_(state) {}
    std::string_view Name() const override { return "UNMODAL_SYMBOL"; }
    void OnInit(ui::DialogHandle&) override {}
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override;
    void OnDestroyed() override { state_.shell.symbolRow = nullptr; }

private:
    State& state_;
};

// UNMODAL_PLOT: each of the four buttons runs what is registered for it.
class PlotPalette final : public ui::DialogProcedure {
public:
    explicit PlotPalette(State& state) : state_(state) {}
    std::string_view Name() const override { return "UNMODAL_PLOT"; }
    void OnInit(ui::DialogHandle&) override {}
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override;
    void OnDestroyed() override { state_.shell.elementPlot = nullptr; }

private:
    State& state_;
};

// The procedures must outlive the rows; a row once closed stays closed.
void CreateButtonRows(State& state, SymbolRow& symbolRow, PlotPalette& plotPalette);

// The progress text field of SYMBOL_ROW; repaints at once.
void SetSymbolRowText(State& state, std::string_view text);

}  // namespace rtx
