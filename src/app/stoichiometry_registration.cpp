// Stoichiometry: every formula, equation, conversion, mixed-phase, macro and
// TeX command of the main menu, with its keys and SYMBOL_ROW buttons.

#include "app/area_registrations.h"
#include "platform/ui/keys.h"
#include "stoichiometry/conversion_commands.h"
#include "stoichiometry/equation_commands.h"
#include "stoichiometry/formula_commands.h"
#include "stoichiometry/macro_commands.h"
#include "stoichiometry/mixed_phase_commands.h"
#include "stoichiometry/tex_commands.h"

namespace rtx {

namespace {

// The commands of this area all run with the main window as their owner.
Handler OnMainWindow(void (*command)(State&, ui::Window*)) {
    return [command](State& state) { command(state, state.shell.mainWindow); };
}

Handler Solution(SolutionCalculation calculation) {
    return [calculation](State& state) { SolutionCommand(state, calculation, state.shell.mainWindow); };
}

void MolarMass(State& state) {
    state.dialogs.dialogTitle = "Molmassenbestimmung einer chemischen Formel ";
    MolarMassCommand(state, state.shell.mainWindow);
}

void RegisterCommands(Registry& registry) {
    registry.AddCommand(102, MolarMass);
    registry.AddCommand(104, OnMainWindow(FormulaQuantitiesCommand));
    registry.AddCommand(118, OnMainWindow(MassToAmountCommand));
    registry.AddCommand(119, OnMainWindow(AmountToMassCommand));
    registry.AddCommand(103, OnMainWindow(EquationQuantitiesCommand));
    registry.AddCommand(105, OnMainWindow(LoadEquationCommand));
    registry.AddCommand(106, OnMainWindow(SaveEquationCommand));
    registry.AddCommand(112, OnMainWindow(EmpiricalFormulaCommand));
    registry.AddCommand(113, OnMainWindow(TitrationCommand));
    registry.AddCommand(114, OnMainWindow(BalanceCommand));
    registry.AddCommand(140, OnMainWindow(KjeldahlCommand));
    registry.AddCommand(110, OnMainWindow(TexEquationCommand));
    registry.AddCommand(111, OnMainWindow(TexGeneratorCommand));
    registry.AddCommand(115, OnMainWindow(LoadMacrosCommand));
    registry.AddCommand(116, OnMainWindow(SaveMacrosCommand));
    registry.AddCommand(117, OnMainWindow(FormulaMacroCommand));
    registry.AddCommand(121, OnMainWindow(UnitConversionCommand));
    for (const SolutionCalculation calculation :
         {SolutionCalculation::MassFractionToMolarity, SolutionCalculation::MolarityToMass,
          SolutionCalculation::Molarity, SolutionCalculation::Molality,
          SolutionCalculation::PrimaryStandard}) {
        registry.AddCommand(static_cast<int>(calculation), Solution(calculation));
    }
    registry.AddCommand(162, OnMainWindow(HydrateSolutionCommand));
    registry.AddCommand(189, OnMainWindow(MixingCrossCommand));
    registry.AddCommand(164, OnMainWindow(MixedPhaseSolverCommand));
}

void RegisterKeys(Registry& registry) {
    registry.AddKey('A', 118);
    registry.AddKey('B', 119);
    registry.AddKey('E', 112);
    registry.AddKey('K', 140);
    registry.AddKey('M', 102);
    registry.AddKey('R', 114);
    registry.AddKey('T', 113);
    registry.AddKey('U', 190);
    registry.AddKey('X', 164);
    registry.AddKey(ui::vk::F1, 104);
    registry.AddKey(ui::vk::F1 + 1, 103);
}

void ResetStoichiometry(State& state) {
    LoadElementSymbols(state.stoich.elements);
    for (std::string& name : state.stoich.macroNames) name.clear();
    InitElementTable(state.stoich.elements);
}

}  // namespace

void RegisterStoichiometry(Registry& registry) {
    RegisterCommands(registry);
    RegisterKeys(registry);
    registry.AddStartStep(ResetStoichiometry);
}

}  // namespace rtx
