#pragma once
// What the reaction-system commands write into the workpad: the rate laws,
// the concentration equations, and the concentrations after integrating
// the system with 128 classical Runge-Kutta steps.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numerics/numeric_message.h"
#include "numerics/reaction_system.h"

namespace rtx {

inline constexpr int kReactionSystemSteps = 128;
inline constexpr const char* kRateListTitle = "DGL-Auflistung der Reaktionsgeschwindigkeiten";
inline constexpr const char* kSpeciesListTitle = "DGL-Auflistung der einzelne Substanzen";
inline constexpr const char* kReactionSolveDialogTitle = "Runge-Kutta Verfahren DGL-Systeme";
inline constexpr const char* kReactionSolveTitle = "DGL-Systemlösung nach Runge-Kutta (128 Teilintervalle)";
inline constexpr const char* kInitialValuePreset = "1";

// The result lines from workpad line 2 on: a line longer than the workpad's
// goes on in the next one after two blanks, and when the lines do not fit,
// the last line of the workpad says " ..." instead.
std::vector<std::string> RateLawLines(const ReactionSystem& system);          // "r0 = k0*[A]*[B]"
std::vector<std::string> SpeciesEquationLines(const ReactionSystem& system);  // "d[A]/dt = -r0"

// "DGL-Anfangswert für Y[A] :"
std::string InitialValuePrompt(std::string_view species);

using Concentrations = std::array<double, kMaxSpecies>;

// dc_i/dX = sum over j of stoichiometry[i][j] * k_j * product of the educts' c.
Concentrations ReactionDerivatives(const ReactionSystem& system, const Concentrations& c);

// The concentrations at x1 from c at x0.
Concentrations IntegrateReactionSystem(const ReactionSystem& system, Concentrations c, double x0, double x1);

// A fast reaction overruns the fixed steps and its concentrations leave the
// number range: "Funktionswert nicht erlaubt !" instead of inf or nan.
std::optional<NumericMessage> CheckConcentrations(const ReactionSystem& system, const Concentrations& c);

// "Y[A] = 0.5" per species.
std::vector<std::string> ConcentrationLines(const ReactionSystem& system, const Concentrations& c);

}  // namespace rtx
