#include "measurement/plotter_commands.h"

#include "measurement/bmp_file.h"
#include "measurement/plot_dialogs.h"
#include "platform/ui/cursor.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/message_box.h"
#include "shell/working_windows.h"
#include "text/safe_save.h"

namespace rtx {

namespace {

bool HasPairs(const MeasurementTable& table) { return table.count > 1 && table.hasY; }

ui::Window* Plotter(const State& state) {
    const WindowOpenFlag& flag =
        state.shell.windowOpenFlags[static_cast<std::size_t>(WorkingWindow::Plotter)];
    return flag.open ? flag.window : nullptr;
}

// Opens the plotter or brings it to the top, and draws it afresh.
void ShowPlotter(State& state) {
    OpenOrRaise(state, WorkingWindow::Plotter);
    if (ui::Window* plotter = Plotter(state)) plotter->Invalidate();
}

}  // namespace

void OpenPlotterAfterDataCheck(State& state) {
    const MeasurementTable& table = state.measurement;
    if (!HasPairs(table) && !table.functionPlotMode) {
        ui::MessageBox(state.shell.mainWindow, "Zu wenig Meßwertpaare X,Y vorhanden", "No Data, no Fun !",
                       ui::Icon::Error);
        return;
    }
    OpenOrRaise(state, WorkingWindow::Plotter);
}

void GraphTypeCommand(State& state) {
    state.dialogs.cancelFlag = false;
    RunGraphTypeDialog(state, state.shell.mainWindow);
    if (state.dialogs.cancelFlag) return;
    if (HasPairs(state.measurement) || state.measurement.functionPlotMode) ShowPlotter(state);
}

void GraphScaleCommand(State& state) {
    state.dialogs.cancelFlag = false;
    RunGraphScaleDialog(state, state.shell.mainWindow);
    if (state.dialogs.cancelFlag) return;
    if (HasPairs(state.measurement)) ShowPlotter(state);
}

void ZoomResetCommand(State& state) {
    MeasurementTable& table = state.measurement;
    if (table.count < 1 && !table.functionPlotMode) return;
    if (!RunZoomResetDialog(state, state.shell.mainWindow)) return;
    if (table.functionPlotMode) {
        state.plotSettings.functionYAuto = true;
        PlotBounds bounds = state.plotView.view;
        bounds.xMin = table.xMin;
        bounds.xMax = table.xMax;
        SetPlotBounds(state.plotView, bounds);
    } else {
        state.plotSettings.autoscaleX = true;
        state.plotSettings.autoscaleY = true;
        RecomputeRanges(table, state.plotView);
    }
    ShowPlotter(state);
}

void BitmapExportCommand(State& state) {
    ui::Window* plotter = Plotter(state);
    if (plotter == nullptr) return;
    plotter->BringToTop();
    ui::FileRequest request;
    request.mode = ui::FileMode::Save;
    request.title = "BMP-Datei speichern";
    request.filterText = "Bitmap (*.BMP)";
    request.pattern = "*.BMP";
    request.defaultExtension = "BMP";
    request.mustExist = false;
    request.owner = plotter;
    const std::optional<std::string> path = ui::ChooseFile(request);
    if (!path) return;
    const ui::WaitCursor wait;
    const ui::Image image = plotter->CaptureClient();
    if (SaveFile(*path, EncodeBmp(image.width, image.height, image.pixels)) != SaveResult::Saved) {
        ui::MessageBox(plotter, "Fehler beim Schreiben der BMP-Datei !", "Dateifehler", ui::Icon::Error);
    }
}

}  // namespace rtx
