#include "stoichiometry/equation_commands.h"

#include "platform/ui/cursor.h"
#include "platform/ui/escape_poll.h"
#include "platform/ui/message_box.h"
#include "shell/button_rows.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"
#include "stoichiometry/balance.h"
#include "stoichiometry/balance_random.h"
#include "stoichiometry/balance_result.h"
#include "stoichiometry/empirical_formula.h"
#include "stoichiometry/equation_dialogs.h"
#include "stoichiometry/equation_file.h"
#include "stoichiometry/equation_quantities.h"
#include "stoichiometry/formula_commands.h"
#include "stoichiometry/kjeldahl.h"
#include "stoichiometry/result_lines.h"
#include "stoichiometry/titration.h"
#include "stoichiometry/trial_balance.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kBalanceCaption = "Reaktiongleichung aufstellen";

void ShowStateMessage(State& state, StateCode code, std::string_view caption, ui::Window* owner) {
    StateMessage(code, state.dialogs.messageBuffer);
    ui::MessageBox(owner, state.dialogs.messageBuffer, caption, ui::Icon::Error);
}

// ---- balancing ----

std::optional<int> AskCoefficientLevel(State& state, ui::Window* owner) {
    const std::optional<int> level =
        RunCountDialog(state, {.name = "ANZKOEFF_DIALOG",
                               .prompt = "Max. Koeffizienten für Probiermethode festlegen:",
                               .preset = "5",
                               .errorText = "Anzahl falsch !",
                               .errorCaption = "Koeffizienten-Fehler !",
                               .maximum = kMaxCoefficientLevel,
                               .owner = owner});
    if (level) state.dialogs.coefficientLevel = *level;
    return level;
}

// The trial method with the hourglass and the level it has reached in
// SYMBOL_ROW; Escape cancels it, and then nothing is written.
StateCode RunTrialMethod(State& state, const ElementBalances& balances, Coefficients& coefficients,
                         ui::Window* owner) {
    TrialResult result;
    {
        ui::WaitCursor hourglass;
        SetSymbolRowText(state, "Level 1 ...");
        result = CancellableTrialBalance(
            balances, state.dialogs.coefficientLevel,
            [&state](int first) { SetSymbolRowText(state, Format("Level:%3d...", first)); }, ui::PollEscape);
        SetSymbolRowText(state, "");
    }
    switch (result.end) {
        case TrialEnd::Found:
            coefficients = result.coefficients;
            return state::kOk;
        case TrialEnd::Cancelled:
            ui::MessageBox(owner, "Probiermethode abgebrochen", kBalanceCaption, ui::Icon::Information);
            state.dialogs.cancelFlag = true;
            return state::kOk;
        case TrialEnd::NotFound:
            break;
    }
    ui::MessageBox(state.shell.mainWindow, "Evtl. Koeffizientenlevel erhöhen !",
                   "Keine Probierlösung gefunden !", ui::Icon::Error);
    return state::kNotSolvable;
}

// An underdetermined equation: the trial method if the user wants it.
StateCode OfferTrialMethod(State& state, const ElementBalances& balances, Coefficients& coefficients,
                           ui::Window* owner) {
    const ui::Answer answer = ui::MessageBox(owner, "Probiermethode durchführen ?", "Unterbestimmte Matrix !",
                                             ui::Icon::Question, ui::Buttons::YesNo);
    if (answer != ui::Answer::Yes) return state::kTrialMethod;
    if (!AskCoefficientLevel(state, owner)) return state::kOk;
    return RunTrialMethod(state, balances, coefficients, owner);
}

// ---- titration ----

std::optional<int> AskTitrationCount(State& state, ui::Window* owner) {
    const std::optional<int> count = RunCountDialog(state, {.name = "TITRATION_DIALOG",
                                                            .prompt = "Anzahl der Titrationen eingeben:",
                                                            .preset = "",
                                                            .errorText = "Anzahl falsch",
                                                            .errorCaption = "Titrations-Eingabefehler !",
                                                            .maximum = kMaxTitrations,
                                                            .owner = owner});
    if (count) state.dialogs.titrationCount = *count;
    return count;
}

// One value of the one-value dialog under the given prompt; nothing when
// cancelled.
std::optional<double> AskValue(State& state, std::string prompt, ui::Window* owner) {
    state.dialogs.dialogTitle = std::move(prompt);
    RunOneValueDialog(state, {.name = "WERT_DIALOG", .owner = owner});
    if (state.dialogs.cancelFlag) return std::nullopt;
    return state.dialogs.firstValue;
}

// The titrand, which must differ from the titrator. A list of one species,
// or a list closed on the titrator, offers no other choice and ends the
// command.
std::optional<std::size_t> PickTitrand(State& state, const SpeciesList& species, std::size_t titrator,
                                       ui::Window* owner) {
    SpeciesPick titrand = RunSpeciesPick(state, species, PickHeading::Titrand, owner);
    while (titrand.species == titrator) {
        ui::MessageBox(owner, "Titrator = Titrand (Hmmh ?)", "Eingabe-Fehler", ui::Icon::Error);
        if (species.size() < 2 || titrand.closing == PickClosing::Closed) return std::nullopt;
        titrand = RunSpeciesPick(state, species, PickHeading::Titrand, owner);
    }
    return titrand.species;
}

// The titrated volumes; a cancelled dialog does not stop the series, but
// the command ends after it.
std::optional<std::vector<double>> AskVolumes(State& state, int count, ui::Window* owner) {
    std::vector<double> volumes;
    for (int i = 1; i <= count; ++i) {
        state.dialogs.dialogTitle = Format("%3d", i) + ". titriertes Volumen in ml :";
        RunOneValueDialog(state, {.name = "WERT_DIALOG", .owner = owner});
        volumes.push_back(state.dialogs.firstValue);
    }
    if (state.dialogs.cancelFlag) return std::nullopt;
    return volumes;
}

// ---- empirical formula ----

std::vector<EmpiricalComponent> AskEmpiricalComponents(State& state, ui::Window* owner) {
    std::vector<EmpiricalComponent> components;
    while (static_cast<int>(components.size()) < kMaxEmpiricalComponents) {
        state.dialogs.dialogTitle = "Empirische Formel  (Formelübernahme mit Okay)";
        SetWorkpadLine(state.workpad, 0, kEmpiricalTitle);
        state.dialogs.firstLabel = Format("%2d.", static_cast<int>(components.size()) + 1) + "Formel :";
        state.dialogs.secondLabel = "Menge bzw. % :";
        RunFormulaAmountDialog(
            state, {.name = "EMPIRISCH_DIALOG", .target = FormulaTarget::EmpiricalComponent, .owner = owner});
        if (state.dialogs.cancelFlag) break;
        components.push_back({state.dialogs.empiricalComponent, state.dialogs.secondValue,
                              MolarMass(state.stoich.formula.atomCounts, state.stoich.elements)});
    }
    return components;
}

}  // namespace

void BalanceCommand(State& state, ui::Window* owner) {
    state.dialogs.dialogTitle = kBalanceTitle;
    SetWorkpadLine(state.workpad, 0, kBalanceTitle);
    state.dialogs.cancelFlag = false;
    SpeciesList species;
    if (RunBalanceInputDialog(state, species, owner) == EquationEntry::Cancelled) return;

    ElementBalances balances;
    Coefficients coefficients;
    StateCode code = BalanceEquation(species, state.stoich.formula, state.stoich.elements, balances,
                                     coefficients, BalanceSeed(state.stoich.balanceSeed));
    state.stoich.formula.stateCode = state::kOk;
    if (code == state::kTrialMethod) code = OfferTrialMethod(state, balances, coefficients, owner);
    if (code == state::kElementsUnequal) ShowStateMessage(state, code, "Gleichungsfehler", owner);
    if (code == state::kNotSolvable || code == state::kNoIntegerSolution || code == state::kTooManyElements ||
        code == state::kSeveralSolutions) {
        ShowStateMessage(state, code, kBalanceCaption, owner);
    }
    if (code != state::kOk || state.dialogs.cancelFlag) return;
    WriteWorkpadResult(state.workpad, kBalanceTitle,
                       WrapResultLines(BalanceResultLines(state.dialogs.currentEquation,
                                                          BalancedEquationText(species, coefficients))));
    ShowWorkpad(state, owner);
}

void LoadEquationCommand(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Open, kEquationPattern, kEquationFilter, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return;
    if (const std::optional<std::string> equation = ReadEquationFile(state.dialogs.fileName)) {
        state.dialogs.currentEquation = *equation;
    }
}

void SaveEquationCommand(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Save, kEquationPattern, kEquationFilter, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return;
    RemoveBlanks(state.dialogs.currentEquation);
    if (WriteEquationFile(state.dialogs.fileName, state.dialogs.currentEquation) == WriteResult::Failed) {
        ShowSaveFailure(owner);
    }
}

void EquationQuantitiesCommand(State& state, ui::Window* owner) {
    state.dialogs.dialogTitle = kEquationQuantitiesTitle;
    SetWorkpadLine(state.workpad, 0, kEquationQuantitiesTitle);
    state.dialogs.cancelFlag = false;
    SpeciesList species;
    if (RunEquationDialog(state, species, owner) == EquationEntry::Cancelled) return;
    while (const StateCode code = SpeciesMolarMasses(species, state.stoich.formula, state.stoich.elements)) {
        state.stoich.formula.stateCode = state::kOk;
        ShowStateMessage(state, code, "Gleichungsfehler", owner);
        if (RunEquationDialog(state, species, owner) == EquationEntry::Cancelled) return;
    }
    const std::size_t reference = RunSpeciesPick(state, species, PickHeading::Reference, owner).species;
    state.dialogs.dialogTitle = "Menge " + species[reference].formula + " eingeben :";
    RunQuantityDialog(state, owner);
    if (state.dialogs.cancelFlag) return;
    const double amount = state.stoich.usedAmount;
    WriteWorkpadResult(state.workpad, kEquationQuantitiesTitle,
                       WrapResultLines(EquationQuantityLines(state.dialogs.currentEquation, species, amount,
                                                             SpeciesMasses(species, reference, amount))));
    ShowWorkpad(state, owner);
}

void TitrationCommand(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    const std::optional<int> count = AskTitrationCount(state, owner);
    if (!count) return;
    state.dialogs.dialogTitle = kTitrationTitle;
    SetWorkpadLine(state.workpad, 0, kTitrationTitle);
    SpeciesList species;
    if (RunEquationDialog(state, species, owner) == EquationEntry::Cancelled) return;
    const std::size_t titrator = RunSpeciesPick(state, species, PickHeading::Titrator, owner).species;
    const std::optional<double> concentration = AskValue(state, "Molarität des Titrators in mol/l :", owner);
    if (!concentration) return;
    const std::optional<std::size_t> titrand = PickTitrand(state, species, titrator, owner);
    if (!titrand) {
        state.dialogs.cancelFlag = true;
        return;
    }
    FormulaState& formula = state.stoich.formula;
    ParseFormula(formula, state.stoich.elements, species[*titrand].formula);
    if (formula.stateCode != state::kOk) {
        ShowStateMessage(state, formula.stateCode, "Titranden-Formelfehler !", owner);
        formula.stateCode = state::kOk;
        state.dialogs.cancelFlag = true;
        return;
    }
    state.dialogs.secondValue = MolarMass(formula.atomCounts, state.stoich.elements);

    TitrationInput input;
    input.concentration = *concentration;
    input.titrandMolarMass = state.dialogs.secondValue;
    input.titratorCoefficient = species[titrator].coefficient;
    input.titrandCoefficient = species[*titrand].coefficient;
    const std::optional<std::vector<double>> volumes = AskVolumes(state, *count, owner);
    if (!volumes) return;
    input.volumes = *volumes;
    input.mode = RunSampleModeDialog(state, owner);
    const std::optional<double> sample = AskValue(
        state,
        input.mode == SampleMode::Grams ? "Einwaage in Gramm eingeben" : "Anzahl der ml der Vorlage eingeben",
        owner);
    if (!sample) return;
    input.sample = *sample;
    WriteWorkpadResult(
        state.workpad, kTitrationTitle,
        WrapResultLines(TitrationLines(state.dialogs.currentEquation, species[titrator].formula,
                                       species[*titrand].formula, input, EvaluateTitration(input))));
    ShowWorkpad(state, owner);
}

void KjeldahlCommand(State& state, ui::Window* owner) {
    DialogBuffers& buffers = state.dialogs;
    buffers.cancelFlag = false;
    const std::optional<double> sample =
        AskValue(state, "(Kjeldahl-Stickstoffbestimmung) Einwaage der Probe in mg :", owner);
    if (!sample) return;
    KjeldahlInput input;
    input.sampleMilligrams = *sample;

    buffers.dialogTitle = "Kjeldahl Stickstoff-Bestimmung :";
    buffers.firstLabel = "Molarität HCl in mol/l :";
    buffers.secondLabel = "Vorgelegte HCl in ml   :";
    RunTwoValueDialog(state, {.name = "ZWEIER_DIALOG", .owner = owner});
    if (buffers.cancelFlag) return;
    input.acidConcentration = buffers.thirdValue;
    input.acidMillilitres = buffers.secondValue;

    buffers.dialogTitle = "Kjeldahl Stickstoff-Bestimmumg :";
    buffers.firstLabel = "Molarität NaOH in mol/l :";
    buffers.secondLabel = "Verbrauchte NaOH in ml  :";
    RunTwoValueDialog(state, {.name = "ZWEIER_DIALOG", .owner = owner});
    if (buffers.cancelFlag) return;
    input.baseConcentration = buffers.thirdValue;
    input.baseMillilitres = buffers.secondValue;

    const std::string line = KjeldahlResultLine(KjeldahlNitrogenPercent(input));
    WriteWorkpadResult(state.workpad, line, {});
    ui::MessageBox(owner, line, kKjeldahlCaption, ui::Icon::None);
}

void EmpiricalFormulaCommand(State& state, ui::Window* owner) {
    for (int line = 1; line <= kMaxEmpiricalComponents; ++line) SetWorkpadLine(state.workpad, line, "");
    state.dialogs.cancelFlag = false;
    const std::vector<EmpiricalComponent> components = AskEmpiricalComponents(state, owner);
    if (components.empty()) return;
    WriteWorkpadResult(state.workpad, kEmpiricalTitle,
                       WrapResultLines(EmpiricalFormulaLines(components, EmpiricalIndices(components))));
    ShowWorkpad(state, owner);
}

}  // namespace rtx
