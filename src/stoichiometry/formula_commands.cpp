#include "stoichiometry/formula_commands.h"

#include "platform/ui/message_box.h"
#include "resources/shell_dialogs.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"
#include "stoichiometry/formula_analysis.h"
#include "stoichiometry/result_lines.h"
#include "stoichiometry/state_code.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

// FMENGE_EINGABE: the amount of substance and its purity; no value is refused.
class QuantityDialog final : public InputDialog {
public:
    QuantityDialog(State& state, ui::Window* owner) : InputDialog(state, "FMENGE_EINGABE", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65534, state_.dialogs.dialogTitle);
        dialog.SetText(101, "");
        dialog.SetText(103, "100");
        dialog.SetFocus(101);
        Centre(dialog);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const double amount = ParseNumber(dialog.Text(101, kNumberInputChars)).value;
        const double purity = ParseNumber(dialog.Text(103, kNumberInputChars)).value;
        state_.stoich.usedAmount = UsedAmount(amount, purity);
        dialog.End(1);
    }
    void OnCancel() override { state_.stoich.formula.stateCode = state::kOk; }
};

// The formula dialog and its molar mass in FirstValue; false when there is
// nothing to compute.
bool ReadFormula(State& state, ui::Window* owner) {
    RunFormulaDialog(state, {.name = "FORMEL_DIALOG", .owner = owner});
    if (state.dialogs.cancelFlag) return false;
    state.dialogs.firstValue = MolarMass(state.stoich.formula.atomCounts, state.stoich.elements);
    return state.dialogs.firstValue > 0.0;
}

enum class Direction { MassToAmount, AmountToMass };

void ConvertAmount(State& state, ui::Window* owner, Direction direction) {
    DialogBuffers& buffers = state.dialogs;
    const bool toAmount = direction == Direction::MassToAmount;
    buffers.dialogTitle = toAmount ? "Menge in Mol umrechnen" : "Mol in Menge umrechnen";
    buffers.firstLabel = "Formel :";
    buffers.secondLabel = toAmount ? "Menge :" : "Mol :";
    buffers.cancelFlag = false;
    RunFormulaAmountDialog(
        state, {.name = "UMRFORMEL_DIALOG", .target = FormulaTarget::CurrentFormula, .owner = owner});
    if (buffers.cancelFlag) return;
    const double molarMass = MolarMass(state.stoich.formula.atomCounts, state.stoich.elements);
    buffers.firstValue = molarMass;
    if (molarMass <= 0.0) return;
    if (toAmount) {
        ui::MessageBox(owner, MassToAmountText(buffers.secondValue, molarMass), "Ergebnis Menge in Mol",
                       ui::Icon::None);
    } else {
        ui::MessageBox(owner, AmountToMassText(buffers.secondValue, molarMass), "Ergebnis Mol in Menge",
                       ui::Icon::None);
    }
}

}  // namespace

void MolarMassCommand(State& state, ui::Window* owner, std::string_view workpadName) {
    state.dialogs.cancelFlag = false;
    SetWorkpadLine(state.workpad, 0, state.dialogs.dialogTitle);
    if (!ReadFormula(state, owner)) return;
    WriteWorkpadResult(state.workpad, state.dialogs.dialogTitle,
                       WrapResultLine(MolarMassLine(state.dialogs.currentFormula, state.dialogs.firstValue)));
    if (!state.dialogs.cancelFlag) ShowWorkpad(state, owner, workpadName);
}

void FormulaQuantitiesCommand(State& state, ui::Window* owner) {
    const std::string title = "Mengenanalyse einer chemischen Formel ";
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = title;
    SetWorkpadLine(state.workpad, 0, title);
    if (!ReadFormula(state, owner)) return;
    state.dialogs.dialogTitle = "Menge " + state.dialogs.currentFormula + " eingeben :";
    RunQuantityDialog(state, owner);
    if (state.dialogs.cancelFlag) return;
    WriteWorkpadResult(state.workpad, title,
                       WrapResultLines(CompositionLines(state.stoich.formula.atomCounts,
                                                        state.stoich.elements, state.dialogs.currentFormula,
                                                        state.dialogs.firstValue, state.stoich.usedAmount)));
    ShowWorkpad(state, owner);
}

void RunQuantityDialog(State& state, ui::Window* owner) {
    QuantityDialog quantity(state, owner);
    ui::RunModalDialog(res::MengeEing(), quantity, owner);
}

void MassToAmountCommand(State& state, ui::Window* owner) {
    ConvertAmount(state, owner, Direction::MassToAmount);
}

void AmountToMassCommand(State& state, ui::Window* owner) {
    ConvertAmount(state, owner, Direction::AmountToMass);
}

}  // namespace rtx
