#include "measurement/plotter_commands.h"

#include <string>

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

// The export's further file types, in the order of its filter list.
constexpr ui::PictureFormat kPictureFormats[] = {ui::PictureFormat::Png, ui::PictureFormat::Svg,
                                                 ui::PictureFormat::Pdf};

void SaveBitmap(ui::Window& plotter, const std::string& path) {
    const ui::WaitCursor wait;
    const ui::Image image = plotter.CaptureClient();
    if (SaveFile(path, EncodeBmp(image.width, image.height, image.pixels)) != SaveResult::Saved) {
        ui::MessageBox(&plotter, "Fehler beim Schreiben der BMP-Datei !", "Dateifehler", ui::Icon::Error);
    }
}

void SavePicture(ui::Window& plotter, ui::PictureFormat format, const std::string& path) {
    ui::RenderedPicture picture;
    {
        const ui::WaitCursor wait;
        picture = plotter.RenderClientPicture(format);
    }
    if (picture.outcome == ui::RenderOutcome::WindowModeOnly) {
        ui::MessageBox(&plotter, "Dieses Format gibt es nur im Fenstermodus", "Grafik speichern",
                       ui::Icon::Information);
        return;
    }
    if (picture.outcome != ui::RenderOutcome::Rendered ||
        SaveFile(path, picture.bytes) != SaveResult::Saved) {
        ui::MessageBox(&plotter, "Datei konnte nicht gespeichert werden", "Dateifehler", ui::Icon::Warning);
    }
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
    request.moreFilters = {
        {"PNG-Bild (*.PNG)", "*.PNG"}, {"SVG-Grafik (*.SVG)", "*.SVG"}, {"PDF-Dokument (*.PDF)", "*.PDF"}};
    const std::optional<ui::ChosenFile> chosen = ui::ChooseFileAndFilter(request);
    if (!chosen) return;
    if (chosen->filter == 0) {
        SaveBitmap(*plotter, chosen->path);
    } else {
        SavePicture(*plotter, kPictureFormats[chosen->filter - 1], chosen->path);
    }
}

}  // namespace rtx
