#include "thermo/formula_commands.h"

#include <vector>

#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "shell/workpad.h"
#include "thermo/reaction_commands.h"
#include "thermo/thermo_constants.h"
#include "thermo/thermo_dialogs.h"
#include "thermo/thermo_formulas.h"

namespace rtx {

namespace {

ui::Icon IconOf(ThermoIcon icon) {
    switch (icon) {
        case ThermoIcon::Warning:
            return ui::Icon::Warning;
        case ThermoIcon::Error:
            return ui::Icon::Error;
        case ThermoIcon::Information:
            return ui::Icon::Information;
        case ThermoIcon::None:
            break;
    }
    return ui::Icon::None;
}

ValueAcceptor AcceptorOf(const FormulaField& field) {
    return field.temperature ? &TemperatureAccepted : nullptr;
}

// One dialog of a command; its values go to `values`. False on Abbruch.
bool RunStep(State& state, ui::Window* owner, const FormulaStep& step, std::vector<double>& values) {
    DialogBuffers& dialogs = state.dialogs;
    dialogs.cancelFlag = false;
    dialogs.dialogTitle = step.title;
    if (step.twoValues) {
        dialogs.firstLabel = step.first.label;
        dialogs.secondLabel = step.second.label;
        RunThermoTwoValueDialog(state, owner, AcceptorOf(step.first), AcceptorOf(step.second));
        if (dialogs.cancelFlag) return false;
        values.push_back(dialogs.thirdValue);
        values.push_back(dialogs.secondValue);
        return true;
    }
    if (step.preset != nullptr) {
        dialogs.textBuffer = step.preset(values);
        dialogs.presetMarker = 999;
    }
    RunThermoValueDialog(state, owner, AcceptorOf(step.first));
    if (dialogs.cancelFlag) return false;
    values.push_back(dialogs.firstValue);
    return true;
}

bool RunSteps(State& state, ui::Window* owner, const std::vector<FormulaStep>& steps,
              std::vector<double>& values) {
    for (const FormulaStep& step : steps) {
        if (!RunStep(state, owner, step, values)) return false;
    }
    return true;
}

template <int Id>
void BoxCommand(State& state, ui::Window* owner) {
    const FormulaCommand& command = *FindFormulaCommand(Id);
    std::vector<double> values;
    if (command.massActionFirst) {
        const double quotient = AskMassActionQuotient(state, owner);
        if (quotient <= 0) return;
        values.push_back(quotient);
    }
    if (!RunSteps(state, owner, command.dialogs, values)) return;
    ShowThermoMessage(command.result(values), owner);
}

void CriticalPointCommand(State& state, ui::Window* owner) {
    std::vector<double> values;
    if (!RunSteps(state, owner, {CriticalPointStep()}, values)) return;
    const CriticalCoefficients coefficients = CoefficientsAtCriticalPoint(values[0], values[1]);
    if (!coefficients.Finite()) {
        ShowThermoMessage(ThermoNotComputableMessage(), owner);
        return;
    }
    WriteWorkpadResult(state.workpad, kCriticalPointTitle, CriticalPointLines(coefficients));
    ShowThermoWorkpad(state, owner);
}

}  // namespace

void ShowThermoMessage(const ThermoMessage& message, ui::Window* owner) {
    ui::MessageBox(owner, message.text, message.title, IconOf(message.icon));
}

const std::map<int, ThermoCommand>& FormulaCommandHandlers() {
    static const std::map<int, ThermoCommand> handlers = {
        {110, BoxCommand<110>}, {123, BoxCommand<123>}, {112, BoxCommand<112>}, {124, BoxCommand<124>},
        {113, BoxCommand<113>}, {120, BoxCommand<120>}, {121, BoxCommand<121>}, {114, BoxCommand<114>},
        {122, BoxCommand<122>}, {126, BoxCommand<126>}, {127, BoxCommand<127>}, {109, BoxCommand<109>},
        {130, BoxCommand<130>}, {131, BoxCommand<131>}, {133, BoxCommand<133>}, {132, CriticalPointCommand},
        {128, BoxCommand<128>}, {129, BoxCommand<129>},
    };
    return handlers;
}

}  // namespace rtx
