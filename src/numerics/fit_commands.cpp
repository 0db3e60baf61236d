#include "numerics/fit_commands.h"

#include <algorithm>

#include "numerics/fit_report.h"
#include "numerics/function_commands.h"
#include "numerics/function_dialogs.h"
#include "shell/workpad.h"

namespace rtx {

namespace {

constexpr int kLineGraphType = 6;
constexpr int kExponentialGraphType = 9;  // the power law, logarithm and rational model follow

// Which fit a command ran, and whether its curve type is set while the
// plotter is closed as well (only the degree-5 polynomial's is).
struct FitCurve {
    int graphType = 0;
    bool evenWhenClosed = false;
};

XYSamples MeasuredPairs(const MeasurementTable& table) {
    const auto count = static_cast<std::size_t>(std::clamp<int>(table.count, 0, kMaxMeasuredRows));
    return XYSamples{std::span<const double>(table.x).subspan(1, count),
                     std::span<const double>(table.y).subspan(1, count)};
}

bool PlotterOpen(const State& state) { return static_cast<bool>(state.tableHooks.repaintPlotter); }

// The result lines into the workpad and the window's workpad dialog.
void ShowReport(State& state, ui::Window* owner, const FitReport& report) {
    WriteWorkpadResult(state.workpad, report.title, report.lines);
    ShowFunctionWorkpad(state, owner);
}

// The plotter's fit cache follows the menu's fit: the coefficients belong to
// the plotter's curve only when its type is the fit's, so any other type
// fits afresh on its next paint.
void SyncPlotterFit(State& state, const FitReport& report, FitCurve curve) {
    MeasurementTable& table = state.measurement;
    if (!report.fitValid) return;  // a refusal before the fit: nothing changed
    table.fitValid = *report.fitValid;
    if (!report.refusal && (curve.evenWhenClosed || PlotterOpen(state))) {
        state.plotSettings.graphType = static_cast<std::uint8_t>(curve.graphType);
    }
    table.fitComputed = state.plotSettings.graphType == curve.graphType;
}

// The flags are settled before any box or dialog opens, since the plotter
// may paint behind them; its repaint for the new curve comes afterwards.
void FinishFit(State& state, ui::Window* owner, const FitReport& report, FitCurve curve) {
    SyncPlotterFit(state, report, curve);
    if (report.refusal) {
        ShowNumericMessage(owner, *report.refusal);
        return;
    }
    ShowReport(state, owner, report);
    if (PlotterOpen(state)) state.tableHooks.repaintPlotter();
}

}  // namespace

void LineFitCommand(State& state, ui::Window* owner) {
    const FitReport report =
        ReportLineFit(MeasuredPairs(state.measurement), state.measurement.hasY, state.numerics.fit);
    if (report.firstValue) state.dialogs.firstValue = *report.firstValue;
    if (report.secondValue) state.dialogs.secondValue = *report.secondValue;
    FinishFit(state, owner, report, {kLineGraphType});
}

void PolynomialFitCommand(State& state, ui::Window* owner, int degree) {
    constexpr int kHighestDegree = 5;
    const FitReport report = ReportPolynomialFit(MeasuredPairs(state.measurement), state.measurement.hasY,
                                                 degree, state.numerics.fit);
    FinishFit(state, owner, report, {degree, degree == kHighestDegree});
}

void ModelFitCommand(State& state, ui::Window* owner, FitModel model) {
    const FitReport report =
        ReportModelFit(MeasuredPairs(state.measurement), state.measurement.hasY, model, state.numerics.fit);
    FinishFit(state, owner, report, {kExponentialGraphType + static_cast<int>(model) - 1});
}

void SimpsonIntegrationCommand(State& state, ui::Window* owner) {
    const FitReport report = ReportSimpsonIntegral(MeasuredPairs(state.measurement), state.measurement.hasY);
    if (report.refusal) {
        ShowNumericMessage(owner, *report.refusal);
        return;
    }
    ShowReport(state, owner, report);
}

}  // namespace rtx
