// The measured data: the table window (command 916, key F5), the main
// window's load and import commands, its script view, the table's start
// condition, and the plotter's data check.

#include "app/area_registrations.h"
#include "measurement/plot_window.h"
#include "measurement/plotter_commands.h"
#include "measurement/table_commands.h"
#include "measurement/table_report.h"
#include "measurement/table_window.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {

// A main window file command: the table window opened when needed, then its own command.
Handler TableFileCommand(int tableCommand) {
    return [tableCommand](State& state) {
        OpenOrRaise(state, WorkingWindow::Measurement);
        ui::Window* window =
            state.shell.windowOpenFlags[static_cast<std::size_t>(WorkingWindow::Measurement)].window;
        if (window) RunTableCommand(state, *window, tableCommand);
    };
}

}  // namespace

void RegisterMeasurement(Registry& registry) {
    registry.AddCommand(916, OpenOrRaiseCommand(WorkingWindow::Measurement));
    registry.AddKey(ui::vk::F1 + 4, 916);
    registry.AddCommand(122, TableFileCommand(900));
    registry.AddCommand(127, TableFileCommand(901));
    registry.AddCommand(148, TableFileCommand(902));
    registry.AddCommand(131, TableFileCommand(120));
    registry.AddWindowCreator(WorkingWindow::Measurement, CreateTableWindow);
    registry.AddScriptView("table", [](const State& state) { return TableReport(state.measurement); });
    registry.AddCommand(128, OpenPlotterAfterDataCheck);
    registry.AddWindowCreator(WorkingWindow::Plotter, CreatePlotWindow);
    registry.AddPlotButton(700, GraphTypeCommand);
    registry.AddPlotButton(710, GraphScaleCommand);
    registry.AddPlotButton(720, ZoomResetCommand);
    registry.AddPlotButton(730, BitmapExportCommand);
    registry.AddKey(ui::vk::F1 + 5, 128);
    registry.AddStartStep([](State& state) {
        ResetTable(state.measurement);
        state.tableWindow = TableWindowState{};
        state.plotSettings = PlotSettings{};
    });
}

}  // namespace rtx
