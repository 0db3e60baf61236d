#include "stoichiometry/mixed_phase_dialogs.h"

#include <array>
#include <cmath>

#include "platform/ui/message_box.h"
#include "resources/mixed_phase_dialogs.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "stoichiometry/conversion_text.h"
#include "stoichiometry/state_code.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kFirstTotalEdit = 103;
constexpr int kFormulaEdit = 101;
constexpr int kMolarMassEdit = 102;
constexpr int kFirstQuantityEdit = 102;
constexpr int kSubstanceNumberText = 200;
constexpr int kFirstLine = 1;  // the workpad line of the first edit

// What both dialogs share: the workpad line of each edit and the number
// reading that keeps the dialog open on a field without a number.
class MixedPhaseDialog : public InputDialog {
public:
    MixedPhaseDialog(State& state, std::string_view name, ui::Window* owner, int firstEdit)
        : InputDialog(state, name, owner), firstEdit_(firstEdit) {}

protected:
    int LineOf(int edit) const { return kFirstLine + edit - firstEdit_; }
    void FillEdits(ui::DialogHandle& dialog, int lastEdit) {
        for (int edit = firstEdit_; edit <= lastEdit; ++edit) {
            dialog.SetText(edit, state_.workpad.lines[static_cast<std::size_t>(LineOf(edit))]);
        }
    }
    // The edit's text goes to its line; an empty field is 0 (not determined).
    // False, with the focus on the edit, when the text is not a number (or
    // one out of range, which no result field could show again).
    bool ReadNumber(ui::DialogHandle& dialog, int edit, double& value) {
        const std::string text = dialog.Text(edit, kMixedPhaseFieldChars);
        SetWorkpadLine(state_.workpad, LineOf(edit), text);
        if (text.empty()) {
            value = 0.0;
            return true;
        }
        const ParsedNumber number = ParseNumber(text);
        if (!OnlyBlanksAfter(text, number) || !std::isfinite(number.value)) {
            dialog.SetFocus(edit);
            return false;
        }
        value = number.value;
        return true;
    }

private:
    int firstEdit_;
};

class MixtureDialog final : public MixedPhaseDialog {
public:
    MixtureDialog(State& state, Mixture& mixture, ui::Window* owner)
        : MixedPhaseDialog(state, "GEMISCH_DIALOG", owner, kFirstTotalEdit), mixture_(mixture) {}
    void OnInit(ui::DialogHandle& dialog) override {
        FillEdits(dialog, kFirstTotalEdit + 3);
        dialog.SetText(301, state_.dialogs.textBuffer);
        dialog.SetFocus(kFirstTotalEdit);
        Centre(dialog);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const std::array<double*, 4> totals = {&mixture_.mg, &mixture_.Vg, &mixture_.pg, &mixture_.ng};
        for (std::size_t i = 0; i < totals.size(); ++i) {
            if (!ReadNumber(dialog, kFirstTotalEdit + static_cast<int>(i), *totals[i])) return;
        }
        dialog.End(1);
    }
    Mixture& mixture_;
};

class SubstanceDialog final : public MixedPhaseDialog {
public:
    SubstanceDialog(State& state, const SubstanceEntry& entry, SubstanceDialogMode mode, ui::Window* owner)
        : MixedPhaseDialog(state, "MISCH_DIALOG", owner, kFormulaEdit), entry_(entry), mode_(mode) {}
    void OnInit(ui::DialogHandle& dialog) override {
        FillEdits(dialog, kFirstQuantityEdit + kQuantityCount - 1);
        dialog.SetText(kSubstanceNumberText,
                       Format("Substanz-Nr. %1u", static_cast<unsigned>(entry_.number)));
        dialog.SetText(300, state_.dialogs.textBuffer);
        dialog.SetFocus(kFormulaEdit);
        Centre(dialog);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        if (!ReadFormula(dialog) || !ReadQuantities(dialog)) return;
        if (mode_ == SubstanceDialogMode::Input && !Complete()) {
            dialog.SetFocus(kFormulaEdit);
            return;
        }
        dialog.End(1);
    }

    // The formula gives the molar mass; without one a typed molar mass counts.
    bool ReadFormula(ui::DialogHandle& dialog) {
        Substance& values = *entry_.values;
        const std::optional<std::string> typed = ReadFormulaEdit(dialog, kFormulaEdit, owner_);
        if (!typed) {
            dialog.SetFocus(kFormulaEdit);
            return false;
        }
        const std::string& formula = *typed;
        SetWorkpadLine(state_.workpad, LineOf(kFormulaEdit), formula);
        *entry_.formula = formula;
        values.M = 0.0;
        if (!formula.empty()) {
            state_.dialogs.currentFormula = formula;
            FormulaState& parsed = state_.stoich.formula;
            ParseFormula(parsed, state_.stoich.elements, formula);
            if (parsed.stateCode != state::kOk) {
                ReportFormulaError(state_, owner_);
                dialog.SetText(kFormulaEdit, state_.dialogs.currentFormula);
                dialog.SetFocus(kFormulaEdit);
                return false;
            }
            const double molarMass = MolarMass(parsed.atomCounts, state_.stoich.elements);
            if (molarMass > 0.0) {
                values.M = molarMass;
                SetWorkpadLine(state_.workpad, LineOf(kMolarMassEdit),
                               FieldNumber(kMixedPhaseFieldChars, "%14.5f", molarMass));
                return true;
            }
        }
        return ReadNumber(dialog, kMolarMassEdit, values.M);
    }

    bool ReadQuantities(ui::DialogHandle& dialog) {
        for (int q = 1; q < kQuantityCount; ++q) {
            double& value = (*entry_.values).*kQuantities[static_cast<std::size_t>(q)];
            if (!ReadNumber(dialog, kFirstQuantityEdit + q, value)) return false;
        }
        return true;
    }

    bool Complete() const {
        const std::string question =
            Format("Eingabe Substanz %1u fertig?", static_cast<unsigned>(entry_.number));
        return ui::MessageBox(owner_, question, "Eingabe", ui::Icon::Question, ui::Buttons::YesNo) ==
               ui::Answer::Yes;
    }

    SubstanceEntry entry_;
    SubstanceDialogMode mode_;
};

}  // namespace

void RunMixtureDialog(State& state, Mixture& mixture, ui::Window* owner) {
    MixtureDialog dialog(state, mixture, owner);
    ui::RunModalDialog(res::MixtureDialog(), dialog, owner);
}

void RunSubstanceDialog(State& state, const SubstanceEntry& entry, SubstanceDialogMode mode,
                        ui::Window* owner) {
    SubstanceDialog dialog(state, entry, mode, owner);
    ui::RunModalDialog(res::SubstanceDialog(), dialog, owner);
}

}  // namespace rtx
