#include "ph/kinetics_commands.h"

#include <optional>
#include <variant>

#include "ph/kinetics.h"
#include "ph/ph_dialogs.h"
#include "ph/ph_shared_commands.h"
#include "shell/shared_dialogs.h"

namespace rtx {

namespace {

// Rows 1 .. count of the measured-value table; the commands only read it.
KineticSeries TableSeries(const State& state) {
    KineticSeries series;
    const MeasurementTable& table = state.measurement;
    for (int row = 1; row <= table.count && IsTableRow(row); ++row) {
        series.x.push_back(Cell(table, Column::X, row));
        series.y.push_back(Cell(table, Column::Y, row));
    }
    series.hasY = table.hasY;
    return series;
}

void TableCommand(State& state, KineticMethod method, ui::Window* owner) {
    const auto result = KineticLines(method, TableSeries(state));
    if (const PhMessage* refusal = std::get_if<PhMessage>(&result)) {
        Show(owner, *refusal);
        return;
    }
    ShowLines(state, std::get<std::vector<std::string>>(result), owner);
}

void ArrheniusCommand(State& state, ui::Window* owner) {
    state.dialogs.dialogTitle = "Reaktionsgeschwindigkeit (Arrhenius)";
    state.dialogs.firstLabel = "Aktivierungenergie EA in kJ/mol:";
    state.dialogs.secondLabel = "Präexponent. Faktor A:";
    state.dialogs.cancelFlag = false;
    RunTwoValueDialog(state, {.name = "ZWEIERP_DIALOG", .owner = owner});
    if (state.dialogs.cancelFlag) return;
    const double activation = state.dialogs.thirdValue;
    const double factor = state.dialogs.secondValue;
    if (const std::optional<double> t = ReadPhValue(state, "Temperatur in K:", owner)) {
        Show(owner, ArrheniusRateMessage(activation, factor, *t));
    }
}

}  // namespace

bool RunKineticsCommand(State& state, int id, ui::Window* owner) {
    switch (id) {
        case 114:
            TableCommand(state, KineticMethod::Differential, owner);
            break;
        case 101:
            TableCommand(state, KineticMethod::Integral, owner);
            break;
        case 109:
            TableCommand(state, KineticMethod::RateRatios, owner);
            break;
        case 102:
            TableCommand(state, KineticMethod::Activation, owner);
            break;
        case 128:
            ArrheniusCommand(state, owner);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace rtx
