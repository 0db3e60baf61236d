#include "ph/titration_commands.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "measurement/plot_settings.h"
#include "measurement/table_writer.h"
#include "ph/ph_diagram.h"
#include "ph/ph_dialogs.h"
#include "ph/ph_shared_commands.h"
#include "ph/titration_curve.h"
#include "platform/ui/cursor.h"
#include "shell/button_rows.h"
#include "shell/shared_dialogs.h"
#include "text/safe_save.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kAcidConcentration = "Konzentration der Säure in mol/l :";

struct ValuePair {
    double upper = 0.0;
    double lower = 0.0;
};

// ZWEIERP_DIALOG: both values, or nothing on Abbruch.
std::optional<ValuePair> ReadPhPair(State& state, std::string title, std::string upper, std::string lower,
                                    ui::Window* owner) {
    state.dialogs.dialogTitle = std::move(title);
    state.dialogs.firstLabel = std::move(upper);
    state.dialogs.secondLabel = std::move(lower);
    state.dialogs.cancelFlag = false;
    RunTwoValueDialog(state, {.name = "ZWEIERP_DIALOG", .owner = owner});
    if (state.dialogs.cancelFlag) return std::nullopt;
    return ValuePair{state.dialogs.thirdValue, state.dialogs.secondValue};
}

WindowOpenFlag& Flag(State& state, WorkingWindow window) {
    return state.shell.windowOpenFlags[static_cast<std::size_t>(window)];
}

void IntoTable(State& state, const CurvePoints& points, std::optional<DisplayFormat> xFormat,
               std::optional<DisplayFormat> yFormat) {
    ReplaceTable({state.measurement, state.tableWindow, state.plotView, state.tableHooks},
                 {.x = points.x, .y = points.y, .hasY = true, .xFormat = xFormat, .yFormat = yFormat});
}

// The common end of the curve commands: the box while the table window is
// shut; otherwise the table window (already redrawn from row 1) or the
// plotter comes to the top.
void ShowCurveResult(State& state, const char* text, const char* caption, ui::Window* owner) {
    const WindowOpenFlag& table = Flag(state, WorkingWindow::Measurement);
    const WindowOpenFlag& plotter = Flag(state, WorkingWindow::Plotter);
    if (!table.open) {
        Show(owner, {text, caption, MessageIcon::None});
    } else if (!plotter.open && table.window != nullptr) {
        table.window->BringToTop();
    }
    if (plotter.open && plotter.window != nullptr) plotter.window->BringToTop();
}

const char* CurveAcidName(int steps) {
    switch (steps) {
        case 1:
            return "HA";
        case 2:
            return "H2A";
        default:
            return "H3A";
    }
}

void TitrationCurveCommand(State& state, int steps, ui::Window* owner) {
    const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid || !Passes(owner, CurveAcidCheck(*acid, steps))) return;
    const std::string title = std::string("Titrationskurve ") + CurveAcidName(steps) + " mit MOH";
    const auto c =
        ReadPhPair(state, title, "Konzentration Säure in mol/l:", "Konzentration Base in mol/l :", owner);
    if (!c) return;
    const auto v = ReadPhPair(state, title, "Vorlage Säure in ml:", "Endvolumen Base in ml:", owner);
    if (!v) return;
    CurvePoints points;
    {
        ui::WaitCursor hourglass;
        points = TitrationCurve(*acid, {c->upper, c->lower, v->upper, v->lower},
                                [&state](int k) { SetSymbolRowText(state, Format("Datenpunkt: %3i", k)); });
        SetSymbolRowText(state, "");
    }
    // Nothing computable leaves the user's table as it was.
    if (points.x.empty()) {
        Show(owner, NotComputableMessage());
        return;
    }
    IntoTable(state, points, DisplayFormat::Fixed3, DisplayFormat::Fixed5);
    // The curve is drawn as connected points over the whole volume and pH scale.
    PlotSettings& plot = state.plotSettings;
    plot.graphType = 0;
    plot.autoscaleX = false;
    plot.autoscaleY = false;
    plot.showPoints = false;
    SetPlotBounds(state.plotView, {0.0, v->lower, 0.0, 14.0});
    ShowCurveResult(state, "Ergebnis siehe Meßwertfenster", "Titrationskurve", owner);
}

void TitrationDegreeCommand(State& state, bool monovalentBase, ui::Window* owner) {
    const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid) return;
    const std::optional<double> c = ReadPhValue(state, kAcidConcentration, owner);
    if (!c) return;
    const std::optional<PhEntry> base = SelectEntry(state, PhKind::Base, owner);
    if (!base) return;
    // Every refusal comes before the table is touched.
    const auto result = TitrationDegree(*acid, *c, *base, monovalentBase);
    if (const PhMessage* refusal = std::get_if<PhMessage>(&result)) {
        Show(owner, *refusal);
        return;
    }
    IntoTable(state, std::get<CurvePoints>(result), DisplayFormat::Fixed6, DisplayFormat::Fixed2);
    state.plotSettings.autoscaleX = true;
    state.plotSettings.autoscaleY = true;
    ShowCurveResult(state, "Tau-Werte = x[i],  pH-Werte = y[i]", "Ergebnis siehe Meßwertfenster", owner);
}

// After a failed save: true when the file could not even be made (the
// working folder shut to writing, or the name taken by a folder or a
// write-protected file), false when writing it failed.
bool CannotCreate(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return true;
    if (std::filesystem::exists(path, error) && ::access(path.c_str(), W_OK) != 0) return true;
    return ::access(".", W_OK) != 0;
}

void DiagramCommand(State& state, DiagramScale scale, ui::Window* owner) {
    const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid) return;
    const std::optional<double> c = ReadPhValue(state, kAcidConcentration, owner);
    if (!c) return;
    const std::optional<std::string> text = PhDiagramText(*acid, *c, scale);
    // Nothing computable leaves the file of the last run as it was.
    if (!text) {
        Show(owner, NotComputableMessage());
        return;
    }
    const std::string path = PhDiagramFileName(scale);
    if (SaveFile(path, *text) != SaveResult::Saved) {
        Show(owner,
             CannotCreate(path)
                 ? PhMessage{"Datei konnte nicht geöffnet werden !", "Datei-Fehler", MessageIcon::Error}
                 : PhMessage{"Datei konnte nicht gespeichert werden", "Dateifehler", MessageIcon::Warning});
        return;
    }
    Show(owner, PhDiagramWrittenMessage(scale));
}

void BufferPhCommand(State& state, ui::Window* owner) {
    const auto cHa = ReadPhValue(state, "Konzentration Cp(HA) der Säure HA in mol/l :", owner);
    if (!cHa) return;
    const std::optional<PhEntry> ha = SelectEntry(state, PhKind::Acid, owner);
    if (!ha || !Passes(owner, BufferAcidCheck(*ha))) return;
    const auto cA = ReadPhValue(state, "Konzentration Cp(A-) korrespond. Base A- in mol/l :", owner);
    if (!cA) return;
    const auto cHx = ReadPhValue(state, "Konzentration C(HX) der Säure HX in mol/l :", owner);
    if (!cHx) return;
    const std::optional<PhEntry> hx = SelectEntry(state, PhKind::Acid, owner);
    if (!hx || !Passes(owner, BufferAcidCheck(*hx))) return;
    Show(owner, BufferPhMessage(ha->P(1), *cHa, *cA, hx->P(1), *cHx));
}

void BufferCapacityCommand(State& state, ui::Window* owner) {
    const auto cHa = ReadPhValue(state, "Konzentr. der schwachen Säure HA in mol/l :", owner);
    if (!cHa) return;
    if (const auto cA = ReadPhValue(state, "Konzentr. korrespond. Base A- in mol/l :", owner)) {
        Show(owner, BufferCapacityMessage(*cHa, *cA));
    }
}

void MaximalCapacityCommand(State& state, ui::Window* owner) {
    const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid || !Passes(owner, MaximalCapacityCheck(*acid))) return;
    if (const auto c = ReadPhValue(state, "Konzentration der Säure C(HA) in mol/l :", owner)) {
        Show(owner, MaximalCapacityMessage(acid->P(1), *c));
    }
}

}  // namespace

bool RunTitrationCommand(State& state, int id, ui::Window* owner) {
    switch (id) {
        case 125:
        case 126:
        case 127:
            TitrationCurveCommand(state, id - 124, owner);
            break;
        case 120:
        case 121:
            TitrationDegreeCommand(state, id == 120, owner);
            break;
        case 115:
            DiagramCommand(state, DiagramScale::Linear, owner);
            break;
        case 116:
            DiagramCommand(state, DiagramScale::Logarithmic, owner);
            break;
        case 117:
            BufferPhCommand(state, owner);
            break;
        case 118:
            BufferCapacityCommand(state, owner);
            break;
        case 119:
            MaximalCapacityCommand(state, owner);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace rtx
