#include "stoichiometry/conversion_commands.h"

#include <array>

#include "platform/ui/message_box.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/conversion_dialogs.h"
#include "stoichiometry/conversion_text.h"
#include "stoichiometry/mixing_cross.h"
#include "stoichiometry/solution.h"
#include "stoichiometry/state_code.h"

namespace rtx {

namespace {

struct SolutionSpec {
    SolutionCalculation calculation;
    const char* title;
    const char* upperLabel;
    const char* lowerLabel;
    const char* resultFormat;
    double (*compute)(double upper, double lower, double molarMass);
};

constexpr std::array<SolutionSpec, 5> kSolutions = {{
    {SolutionCalculation::MassFractionToMolarity, "Massenanteil umrechnen in Molarität",
     "%-Gehalt Lsg :", "Dichte in g/ml :", "Molarität = %10.4f mol/l", MolarityFromMassFraction},
    {SolutionCalculation::MolarityToMass, "Molarität umrechnen in Massenanteil",
     "Lösung mol/l :", "Volumen in ml :", "Massenanteil = %10.4f g", MassFromMolarity},
    {SolutionCalculation::Molarity, "Molarität berechnen",
     "Gelöste Substanz in g :", "Volumen Lösung in ml :", "Molarität = %10.4f mol/l", MolarityOfSolution},
    {SolutionCalculation::Molality, "Molalität berechnen",
     "Gelöste Substanz in g :", "Masse Lösung in g :", "Molalität = %10.4f mol/lkg", MolalityOfSolution},
    {SolutionCalculation::PrimaryStandard, "Maßlösung aus Urtitersubstanz",
     "Molarität in mol/l :", "Volumen in ml :", "Einwaage in g = %12.5f", PrimaryStandardMass},
}};

const SolutionSpec& SpecOf(SolutionCalculation calculation) {
    for (const SolutionSpec& spec : kSolutions) {
        if (spec.calculation == calculation) return spec;
    }
    return kSolutions.front();
}

// The formula dialog and the molar mass in FirstValue; false when cancelled
// or when there is nothing to compute.
bool ReadFormula(State& state, ui::Window* owner) {
    RunFormulaDialog(state, {.name = "FORMEL_DIALOG", .owner = owner});
    if (state.dialogs.cancelFlag) return false;
    state.dialogs.firstValue = MolarMass(state.stoich.formula.atomCounts, state.stoich.elements);
    return state.dialogs.firstValue > 0.0;
}

// The two-value dialog with these labels; false when cancelled.
bool ReadTwoValues(State& state, std::string_view upperLabel, std::string_view lowerLabel,
                   ui::Window* owner) {
    state.dialogs.firstLabel = upperLabel;
    state.dialogs.secondLabel = lowerLabel;
    RunTwoValueDialog(state, {.name = "ZWEIER_DIALOG", .owner = owner});
    return !state.dialogs.cancelFlag;
}

// The molar mass of the part before "*"; 0 when it has none.
double AnhydrousMolarMass(State& state, std::size_t star) {
    state.dialogs.textBuffer = state.dialogs.currentFormula.substr(0, star);
    ParseFormula(state.stoich.formula, state.stoich.elements, state.dialogs.textBuffer);
    if (state.stoich.formula.stateCode != state::kOk) {
        state.stoich.formula.stateCode = state::kOk;
        return 0.0;
    }
    return MolarMass(state.stoich.formula.atomCounts, state.stoich.elements);
}

void ShowIllogicalInput(ui::Window* owner) {
    ui::MessageBox(owner, "Eingabewerte unlogisch !", "Fehlerhafte Eingabe", ui::Icon::Error);
}

}  // namespace

void UnitConversionCommand(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunUnitConversionDialog(state, owner);
}

void SolutionCommand(State& state, SolutionCalculation calculation, ui::Window* owner) {
    const SolutionSpec& spec = SpecOf(calculation);
    DialogBuffers& buffers = state.dialogs;
    buffers.cancelFlag = false;
    buffers.dialogTitle = spec.title;
    if (!ReadFormula(state, owner)) return;
    if (!ReadTwoValues(state, spec.upperLabel, spec.lowerLabel, owner)) return;
    const double result = spec.compute(buffers.thirdValue, buffers.secondValue, buffers.firstValue);
    ui::MessageBox(owner, FormatWithin(kMessageTextChars, spec.resultFormat, result), buffers.dialogTitle,
                   ui::Icon::None);
}

void HydrateSolutionCommand(State& state, ui::Window* owner) {
    DialogBuffers& buffers = state.dialogs;
    buffers.cancelFlag = false;
    buffers.dialogTitle = "Lösung kristallwasserhaltiger Stoffe";
    if (!ReadFormula(state, owner)) return;
    const double molarMass = buffers.firstValue;
    const std::size_t star = buffers.currentFormula.find('*');
    if (star == std::string::npos) {
        ui::MessageBox(owner, "Kein Kristallwasseranteil !", "Fehlerhafte Eingabe", ui::Icon::Error);
        return;
    }
    const double anhydrousMolarMass = AnhydrousMolarMass(state, star);
    if (anhydrousMolarMass <= 0.0) return;
    if (!ReadTwoValues(state, "Masse der Lösung in g :", "´%-Gehalt der Lösung :", owner)) return;
    const HydrateSolution result =
        HydrateSolutionMasses(buffers.thirdValue, buffers.secondValue, molarMass, anhydrousMolarMass);
    buffers.dialogTitle = FormatWithin(kResultTitleChars, "Einwaage in g : %12.5f ", result.hydrateMass);
    buffers.firstLabel =
        FormatWithin(kResultLabelChars, "Einwaage an Lösungsmittel in g : %12.5f", result.solventMass);
    RunResultDialog(state, owner);
}

void MixingCrossCommand(State& state, ui::Window* owner) {
    DialogBuffers& buffers = state.dialogs;
    buffers.cancelFlag = false;
    buffers.dialogTitle = "Mischungskreuz";
    if (!ReadTwoValues(state, "Konzentration 1. Lösung :", "Konzentration 2. Lösung :", owner)) return;
    const double c1 = buffers.thirdValue;
    const double c2 = buffers.secondValue;
    if (!MixingConcentrationsUsable(c1, c2)) {
        ShowIllogicalInput(owner);
        return;
    }
    if (!ReadTwoValues(state, "Konzentration Wunschlösung :", "Volumen/Menge Wunschlösung :", owner)) return;
    const std::optional<MixingParts> parts = MixingCross(c1, c2, buffers.thirdValue, buffers.secondValue);
    if (!parts) {
        ShowIllogicalInput(owner);
        return;
    }
    buffers.dialogTitle = FormatWithin(kResultTitleChars, "Menge/Volumen 1.Lösung = %12.5f", parts->first);
    buffers.firstLabel = FormatWithin(kResultLabelChars, "Menge/Volumen 2.Lösung = %12.5f", parts->second);
    RunResultDialog(state, owner);
}

}  // namespace rtx
