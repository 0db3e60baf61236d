#include "stoichiometry/mixed_phase_commands.h"

#include <array>

#include "platform/ui/message_box.h"
#include "shell/workpad.h"
#include "stoichiometry/conversion_text.h"
#include "stoichiometry/mixed_phase_dialogs.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kSubstanceCount = 2;

void EmptyLines(Workpad& workpad, int first, int last) {
    for (int line = first; line <= last; ++line) SetWorkpadLine(workpad, line, "");
}

// A determined value in its field's format, an undetermined one as an empty field.
std::string ResultField(const char* format, double value) {
    return value == 0.0 ? std::string() : FieldNumber(kMixedPhaseFieldChars, format, value);
}

bool ReadKnownData(State& state, Mixture& mixture, std::array<std::string, kSubstanceCount>& formulas,
                   ui::Window* owner) {
    DialogBuffers& buffers = state.dialogs;
    buffers.cancelFlag = false;
    EmptyLines(state.workpad, 1, 4);
    buffers.textBuffer = "Setzen Sie die bekannten Daten Ihres Gemisches ein:";
    RunMixtureDialog(state, mixture, owner);
    if (buffers.cancelFlag) return false;
    EmptyLines(state.workpad, 0, 12);
    for (int i = 0; i < kSubstanceCount; ++i) {
        buffers.cancelFlag = false;
        buffers.textBuffer = "Setzen Sie die bekannten Daten Ihrer Substanz ein:";
        const auto index = static_cast<std::size_t>(i);
        RunSubstanceDialog(state, {i + 1, &mixture.substances[index], &formulas[index]},
                           SubstanceDialogMode::Input, owner);
        if (buffers.cancelFlag) return false;
        EmptyLines(state.workpad, 0, 12);
    }
    return true;
}

// The result dialogs; Abbruch in one of them skips the rest.
void ShowResults(State& state, const Mixture& mixture,
                 const std::array<std::string, kSubstanceCount>& formulas, ui::Window* owner) {
    Workpad& workpad = state.workpad;
    DialogBuffers& buffers = state.dialogs;
    SetWorkpadLine(workpad, 1, ResultField("%14.5f", mixture.mg));
    SetWorkpadLine(workpad, 2, ResultField("%14.3f", mixture.Vg));
    SetWorkpadLine(workpad, 3, ResultField("%10.4f", mixture.pg));
    SetWorkpadLine(workpad, 4, ResultField("%14.5f", mixture.ng));
    buffers.textBuffer = "Folgende Gesamtdaten konnten bestimmt werden:";
    buffers.cancelFlag = false;
    Mixture shown;
    RunMixtureDialog(state, shown, owner);
    for (int i = 0; i < kSubstanceCount && !buffers.cancelFlag; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Substance& substance = mixture.substances[index];
        SetWorkpadLine(workpad, 1, formulas[index]);
        for (int q = 0; q < kQuantityCount; ++q) {
            const double value = substance.*kQuantities[static_cast<std::size_t>(q)];
            const char* format =
                kQuantities[static_cast<std::size_t>(q)] == &Substance::V ? "%14.3f" : "%14.5f";
            SetWorkpadLine(workpad, 2 + q, ResultField(format, value));
        }
        buffers.textBuffer = Format("Für Substanz %d wurde Folgendes bestimmt:", i + 1);
        Substance shownValues;
        std::string shownFormula;
        RunSubstanceDialog(state, {i + 1, &shownValues, &shownFormula}, SubstanceDialogMode::Result, owner);
    }
}

}  // namespace

void MixedPhaseSolverCommand(State& state, ui::Window* owner) {
    Mixture mixture;
    std::array<std::string, kSubstanceCount> formulas;
    if (!ReadKnownData(state, mixture, formulas, owner)) return;
    SolveMixture(mixture);
    ui::MessageBox(owner, "Mal sehen, was der Solver so bestimmt hat !", "Mischphasen-Solver Ausgabe",
                   ui::Icon::Warning);
    ShowResults(state, mixture, formulas, owner);
}

}  // namespace rtx
