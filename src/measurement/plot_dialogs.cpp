#include "measurement/plot_dialogs.h"

#include <array>
#include <cmath>

#include "measurement/plot_axis.h"
#include "numerics/cubic_spline.h"
#include "platform/ui/message_box.h"
#include "resources/plot_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/input_dialog.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

// The longest text FormatNumber writes: a bound the fields show is read back
// whole, where 18 characters would cut -1e17 (written with all its digits)
// down to -1e16.
constexpr std::size_t kBoundChars = 254;

constexpr std::array<const char*, kGraphTypeCount> kGraphTypes = {
    "1.)  Verbinden durch Geraden", "2.)  Nur Meßwerte",           "3.)  Polynom 2.Grades",
    "4.)  Polynom 3.Grades",        "5.)  Polynom 4.Grades",       "6.)  Polynom 5.Grades",
    "7.)  Ausgleichsgerade",        "8.)  Funktion f(x)+Meßwerte", "9.)  Kubischer Spline",
    "10.) A(x) = a*e^(b*x)",        "11.) A(x) = a*x^b",           "12.) A(x) = a+b*ln(x)",
    "13.) A(x) = a+b*1/x",          "14.) Balkengraphik",
};

std::string BoundText(double value) {
    std::string text = FormatNumber(value);
    StripZeros(text, value);
    return text;
}

double Read(ui::DialogHandle& dialog, int id) { return ParseNumber(dialog.Text(id, kBoundChars)).value; }

// A bound beyond the number range (typed as 1e999) gives no view, and the
// fields would show it as INF when the dialog opens again.
bool Finite(AxisRange range) { return std::isfinite(range.min) && std::isfinite(range.max); }

class GraphTypeDialog final : public InputDialog {
public:
    GraphTypeDialog(State& state, ui::Window* owner) : InputDialog(state, "GRAPHTYP_DIALOG", owner) {}

    void OnInit(ui::DialogHandle& dialog) override {
        for (const char* type : kGraphTypes) dialog.AddListItem(res::kGraphTypeList, type);
        dialog.SelectListItem(res::kGraphTypeList, state_.plotSettings.graphType, true);
        dialog.SetChecked(res::kShowPointsBox, state_.plotSettings.showPoints);
        dialog.SetChecked(res::kFunctionOnlyBox, state_.measurement.functionPlotMode);
        dialog.SetChecked(res::kFunctionYAutoBox, state_.plotSettings.functionYAuto);
        const PlotBounds& view = state_.plotView.view;
        dialog.SetText(res::kXStartEdit, BoundText(view.xMin));
        dialog.SetText(res::kXEndEdit, BoundText(view.xMax));
        dialog.SetText(res::kYStartEdit, BoundText(view.yMin));
        dialog.SetText(res::kYEndEdit, BoundText(view.yMax));
        Centre(dialog);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        state_.plotSettings.showPoints = dialog.IsChecked(res::kShowPointsBox);
        if (dialog.IsChecked(res::kFunctionOnlyBox)) {
            if (TakeFunctionMode(dialog)) dialog.End(1);
            return;
        }
        TakeGraphType(dialog);
        dialog.End(1);
    }

    // False when a range is meaningless; the dialog then stays open.
    bool TakeFunctionMode(ui::DialogHandle& dialog) {
        if (state_.numerics.currentFunctionText.empty()) {
            ui::MessageBox(owner_, "Keine Funktion f(x) vorher definiert !", "Fehler", ui::Icon::Error);
            return true;
        }
        state_.measurement.functionPlotMode = true;
        state_.plotSettings.autoscaleX = false;
        const double xStart = Read(dialog, res::kXStartEdit);
        const double xEnd = Read(dialog, res::kXEndEdit);
        if ((xStart == 0.0 && xEnd == 0.0) || !Finite({xStart, xEnd})) {
            Warn("X-Achsenbereich sinnlos !", "Fehler");
            return false;
        }
        PlotBounds bounds = state_.plotView.view;
        bounds.xMin = xStart;
        bounds.xMax = xEnd;
        state_.measurement.xMin = xStart;
        state_.measurement.xMax = xEnd;
        state_.plotSettings.functionYAuto = dialog.IsChecked(res::kFunctionYAutoBox);
        if (!state_.plotSettings.functionYAuto) {
            const double yStart = Read(dialog, res::kYStartEdit);
            const double yEnd = Read(dialog, res::kYEndEdit);
            if ((yStart == 0.0 && yEnd == 0.0) || !Finite({yStart, yEnd})) {
                Warn("Y-Achsenbereich sinnlos !", "Fehler");
                return false;
            }
            bounds.yMin = yStart;
            bounds.yMax = yEnd;
        }
        SetPlotBounds(state_.plotView, bounds);
        return true;
    }

    void TakeGraphType(ui::DialogHandle& dialog) {
        MeasurementTable& table = state_.measurement;
        const bool wasFunctionMode = table.functionPlotMode;
        table.functionPlotMode = false;
        if (table.count == 0 && wasFunctionMode && state_.tableHooks.repaintPlotter) {
            state_.tableHooks.repaintPlotter();
            ui::MessageBox(owner_, "Zu wenig Meßwertpaare X,Y vorhanden", "No Data, no Fun !",
                           ui::Icon::Error);
        }
        const std::vector<int> selected = dialog.SelectedListItems(res::kGraphTypeList);
        if (!selected.empty()) state_.plotSettings.graphType = static_cast<std::uint8_t>(selected.front());
        if (state_.plotSettings.graphType == kSplineGraphType &&
            (table.count < kSplineMinPairs || !table.hasY)) {
            ui::MessageBox(owner_, kSplineTooFewPairs, kSplineErrorTitle, ui::Icon::Error);
        }
        table.fitComputed = false;
        table.fitValid = false;
    }
};

class GraphScaleDialog final : public InputDialog {
public:
    GraphScaleDialog(State& state, ui::Window* owner) : InputDialog(state, "GRAPHSCALE_DIALOG", owner) {}

    void OnInit(ui::DialogHandle& dialog) override {
        const PlotSettings& settings = state_.plotSettings;
        const MeasurementTable& table = state_.measurement;
        const PlotBounds& view = state_.plotView.view;
        dialog.SetText(res::kScaleXMinEdit, BoundText(settings.autoscaleX ? table.xMin : view.xMin));
        dialog.SetText(res::kScaleXMaxEdit, BoundText(settings.autoscaleX ? table.xMax : view.xMax));
        dialog.SetText(res::kScaleYMinEdit, BoundText(settings.autoscaleY ? table.yMin : view.yMin));
        dialog.SetText(res::kScaleYMaxEdit, BoundText(settings.autoscaleY ? table.yMax : view.yMax));
        dialog.SetChecked(res::kAutoscaleXBox, settings.autoscaleX);
        dialog.SetChecked(res::kAutoscaleYBox, settings.autoscaleY);
        dialog.SetChecked(res::kShowLabelsBox, settings.showLabels);
        dialog.SetChecked(res::kShowGridBox, settings.showGrid);
        dialog.SetChecked(res::kZeroOriginBox, settings.zeroOrigin);
        Centre(dialog);
    }

private:
    // A typed range whose minimum is not below its maximum is refused, so no
    // view is ever empty or reversed; the dialog stays open.
    void OnOk(ui::DialogHandle& dialog) override {
        const bool autoX = dialog.IsChecked(res::kAutoscaleXBox);
        const bool autoY = dialog.IsChecked(res::kAutoscaleYBox);
        const MeasurementTable& table = state_.measurement;
        const AxisRange x =
            autoX ? AxisRange{table.xMin, table.xMax}
                  : AxisRange{Read(dialog, res::kScaleXMinEdit), Read(dialog, res::kScaleXMaxEdit)};
        const AxisRange y =
            autoY ? AxisRange{table.yMin, table.yMax}
                  : AxisRange{Read(dialog, res::kScaleYMinEdit), Read(dialog, res::kScaleYMaxEdit)};
        if (!autoX && !(x.min < x.max && Finite(x))) {
            Warn("X-Achsenbereich sinnlos !", "Fehler");
            dialog.SetFocus(res::kScaleXMinEdit);
            return;
        }
        if (!autoY && !(y.min < y.max && Finite(y))) {
            Warn("Y-Achsenbereich sinnlos !", "Fehler");
            dialog.SetFocus(res::kScaleYMinEdit);
            return;
        }
        PlotSettings& settings = state_.plotSettings;
        settings.autoscaleX = autoX;
        settings.autoscaleY = autoY;
        settings.showLabels = dialog.IsChecked(res::kShowLabelsBox);
        settings.showGrid = dialog.IsChecked(res::kShowGridBox);
        settings.zeroOrigin = dialog.IsChecked(res::kZeroOriginBox);
        SetPlotBounds(state_.plotView, {x.min, x.max, y.min, y.max});
        dialog.End(1);
    }
};

class ZoomResetDialog final : public ui::DialogProcedure {
public:
    explicit ZoomResetDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "ZOOM_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override { CentreDialog(dialog, state_.shell.screenSize); }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked || (id != 1 && id != 2)) return;
        chosen_ = id == 1;
        dialog.End(id);
    }
    bool Chosen() const { return chosen_; }

private:
    State& state_;
    bool chosen_ = false;
};

}  // namespace

void RunGraphTypeDialog(State& state, ui::Window* owner) {
    GraphTypeDialog dialog(state, owner);
    ui::RunModalDialog(res::GraphTyp(), dialog, owner);
}

void RunGraphScaleDialog(State& state, ui::Window* owner) {
    GraphScaleDialog dialog(state, owner);
    ui::RunModalDialog(res::GraphScale(), dialog, owner);
}

bool RunZoomResetDialog(State& state, ui::Window* owner) {
    ZoomResetDialog dialog(state);
    ui::RunModalDialog(res::ZoomReset(), dialog, owner);
    return dialog.Chosen();
}

}  // namespace rtx
