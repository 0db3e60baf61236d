#pragma once
// The commands of the conversion menu: the unit converter, the solution
// calculations, the hydrate solution and the mixing cross. None of them
// writes to the workpad.

#include "shell/state.h"

namespace rtx {

// Numbered as their commands.
enum class SolutionCalculation {
    MassFractionToMolarity = 120,
    MolarityToMass = 123,
    Molarity = 160,
    Molality = 161,
    PrimaryStandard = 190,
};

void UnitConversionCommand(State& state, ui::Window* owner);
// A formula and two values, the result in a message box titled as the command.
void SolutionCommand(State& state, SolutionCalculation calculation, ui::Window* owner);
void HydrateSolutionCommand(State& state, ui::Window* owner);
void MixingCrossCommand(State& state, ui::Window* owner);

}  // namespace rtx
