// The optics and gas-law calculators of the biochemistry window: each asks
// its inputs with the shared dialogs and shows its result in a plain box.

#include "biochem/bio_calculators.h"
#include "biochem/biochem_commands.h"
#include "biochem/sequence_file.h"
#include "platform/ui/message_box.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/formula_commands.h"

namespace rtx {

namespace {

ValueAcceptor AcceptorOf(InputCheck check) {
    switch (check) {
        case InputCheck::Any:
            return nullptr;
        case InputCheck::NonZero:
            return [](double value) { return AcceptsValue(InputCheck::NonZero, value); };
        case InputCheck::Positive:
            return [](double value) { return AcceptsValue(InputCheck::Positive, value); };
    }
    return nullptr;
}

// Runs one step's dialog and adds what it gives to the inputs; false when the
// command ends here.
bool RunStep(State& state, const CalculatorStep& step, ui::Window* window, CalculatorInputs& inputs) {
    DialogBuffers& buffers = state.dialogs;
    buffers.cancelFlag = false;
    switch (step.kind) {
        case StepKind::MolarMass:
            buffers.dialogTitle = step.heading;
            MolarMassCommand(state, window, kBioWorkpad);
            if (buffers.cancelFlag || !(buffers.firstValue > 0.0)) return false;
            inputs.values.push_back(buffers.firstValue);
            return true;
        case StepKind::GasFormula: {
            buffers.dialogTitle = step.heading;
            const std::optional<std::string> formula = RunTextInputDialog(
                state,
                {.name = "FORMEL_DIALOG", .preset = "", .maxChars = kBioSequenceChars, .owner = window});
            if (!formula) return false;
            inputs.gasFormula = *formula;
            return true;
        }
        case StepKind::OneValue:
            buffers.dialogTitle = step.first.label;
            RunOneValueDialog(
                state, {.name = "WERTBIO_DIALOG", .owner = window, .accepts = AcceptorOf(step.first.check)});
            if (buffers.cancelFlag) return false;
            inputs.values.push_back(buffers.firstValue);
            return true;
        case StepKind::TwoValues:
            buffers.dialogTitle = step.heading;
            buffers.firstLabel = step.first.label;
            buffers.secondLabel = step.second.label;
            RunTwoValueDialog(state, {.name = "BIOZWEI_DIALOG",
                                      .owner = window,
                                      .upperAccepts = AcceptorOf(step.first.check),
                                      .lowerAccepts = AcceptorOf(step.second.check)});
            if (buffers.cancelFlag) return false;
            inputs.values.push_back(buffers.thirdValue);
            inputs.values.push_back(buffers.secondValue);
            return true;
    }
    return false;
}

}  // namespace

bool RunCalculatorCommand(State& state, int id, ui::Window* window) {
    const Calculator* calculator = FindCalculator(id);
    if (calculator == nullptr) return false;
    CalculatorInputs inputs;
    for (const CalculatorStep& step : calculator->steps) {
        if (!RunStep(state, step, window, inputs)) return true;
    }
    const BioMessage result = calculator->compute(inputs);
    ui::MessageBox(window, result.text, result.title, ui::Icon::None);
    return true;
}

}  // namespace rtx
