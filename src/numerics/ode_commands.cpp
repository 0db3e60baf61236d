#include "numerics/ode_commands.h"

#include <algorithm>
#include <cmath>

#include "measurement/ode_table.h"
#include "measurement/table_writer.h"
#include "numerics/function_commands.h"
#include "numerics/ode_dialogs.h"
#include "numerics/ode_solvers.h"

namespace rtx {

namespace {

// Counts beyond any sensible one behave alike: every solver stops at the
// table's 500 rows long before.
constexpr double kLargestCount = 1e9;
// The Newton iteration of one step converges within a few rounds or not at
// all; a larger maximum would only let a hopeless step run for minutes.
constexpr int kMostIterations = 10000;

constexpr const char* kStartLabel = "X-Startwert :";
constexpr const char* kEndLabel = "X-Endwert :";
constexpr const char* kInitialLabel = "Anfangswert :";
constexpr const char* kToleranceLabel = "Fehlertoleranz :";

// The dialogs truncate counts to whole numbers.
int TruncatedCount(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::trunc(std::fmax(-kLargestCount, std::fmin(value, kLargestCount))));
}

TableContext Table(State& state) {
    return {state.measurement, state.tableWindow, state.plotView, state.tableHooks};
}

void EmptyTable(State& state) { ReplaceTable(Table(state), {}); }

// The common start: the current function as the equation in the parser.
bool PrepareEquation(State& state, ui::Window* owner) {
    NumericsState& numerics = state.numerics;
    return OdePasses(owner, PrepareOdeFunction(numerics.functionParser, numerics.currentFunctionText,
                                               numerics.currentFunctionName));
}

std::optional<OdePair> ReadBounds(State& state, ui::Window* owner, const char* dialogTitle,
                                  const char* errorTitle) {
    const std::optional<OdePair> bounds = ReadOdePair(state, owner, dialogTitle, kStartLabel, kEndLabel);
    if (!bounds || !OdePasses(owner, CheckOdeBounds(bounds->upper, bounds->lower, errorTitle)))
        return std::nullopt;
    return bounds;
}

enum class CommonEnd { TableWindowOrInfo, Info };

// The solution into the table, the solver's own box, then the common end:
// the table window (already redrawn from row 1) to the top, or the Info box.
void Conclude(State& state, ui::Window* owner, const OdeSolution& solution, CommonEnd end) {
    ReplaceTable(Table(state), OdeTableContents(solution));
    if (solution.message) ShowNumericMessage(owner, *solution.message);
    if (!solution.commonEnd) return;
    const WindowOpenFlag& table =
        state.shell.windowOpenFlags[static_cast<std::size_t>(WorkingWindow::Measurement)];
    if (end == CommonEnd::TableWindowOrInfo && table.open && table.window != nullptr) {
        table.window->BringToTop();
        return;
    }
    ShowNumericMessage(owner, {kOdeInfoText, kOdeInfoTitle, MessageIcon::None});
}

}  // namespace

void RungeKutta4Command(State& state, ui::Window* owner) {
    state.numerics.functionParser.ClearStatus();
    if (!PrepareEquation(state, owner)) return;
    const std::optional<OdePair> bounds = ReadBounds(state, owner, kRk4DialogTitle, kRungeKuttaTitle);
    if (!bounds) return;
    const std::optional<OdePair> start =
        ReadOdePair(state, owner, kRk4DialogTitle, kInitialLabel,
                    "Anzahl Teilintervalle (max. 500):", kRk4IntervalsPreset);
    if (!start || !OdePasses(owner, CheckInitialValue(start->upper))) return;
    const int n = TruncatedCount(start->lower);
    EmptyTable(state);
    if (!OdePasses(owner, CheckRk4Intervals(n))) return;
    Conclude(state, owner,
             SolveRungeKutta4(state.numerics.functionParser, bounds->upper, bounds->lower, start->upper, n),
             CommonEnd::TableWindowOrInfo);
}

void RungeKuttaFehlbergCommand(State& state, ui::Window* owner) {
    state.numerics.functionParser.ClearStatus();
    if (!PrepareEquation(state, owner)) return;
    const std::optional<OdePair> bounds = ReadBounds(state, owner, kRkfDialogTitle, kRungeKuttaTitle);
    if (!bounds) return;
    const std::optional<OdePair> steps =
        ReadOdePair(state, owner, kRkfDialogTitle, "Max. Schrittweite hmax :", "Min. Schrittweite hmin :");
    if (!steps || !OdePasses(owner, CheckStepRange(steps->upper, steps->lower))) return;
    const std::optional<OdePair> start =
        ReadOdePair(state, owner, kRkfDialogTitle, kInitialLabel, kToleranceLabel, kOdeTolerancePreset);
    if (!start || !OdePasses(owner, CheckInitialValue(start->upper)) ||
        !OdePasses(owner, CheckTolerance(start->lower)))
        return;
    Conclude(state, owner,
             SolveRungeKuttaFehlberg(state.numerics.functionParser, bounds->upper, bounds->lower,
                                     steps->upper, steps->lower, start->upper, start->lower),
             CommonEnd::TableWindowOrInfo);
}

void StiffOdeCommand(State& state, ui::Window* owner) {
    if (!PrepareEquation(state, owner)) return;
    const std::optional<OdePair> bounds = ReadBounds(state, owner, kStiffDialogTitle, kStiffTitle);
    if (!bounds) return;
    const std::optional<OdePair> start =
        ReadOdePair(state, owner, kStiffDialogTitle, kInitialLabel, kToleranceLabel, kOdeTolerancePreset);
    if (!start || !OdePasses(owner, CheckInitialValue(start->upper))) return;
    const std::optional<OdePair> counts = ReadOdePair(
        state, owner, kStiffDialogTitle, "Anzahl der Teilintervalle :", "Max. Anzahl Iterationen :");
    if (!counts) return;
    const int n = TruncatedCount(counts->upper);
    if (!OdePasses(owner, CheckStiffIntervals(n))) return;
    const int maxIterations = std::min(TruncatedCount(counts->lower), kMostIterations);
    Conclude(state, owner,
             SolveStiffTrapezoidal(state.numerics.functionParser, bounds->upper, bounds->lower, start->upper,
                                   start->lower, n, maxIterations),
             CommonEnd::Info);
}

}  // namespace rtx
