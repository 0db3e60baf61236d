#pragma once
// The stepwise search for the equilibrium composition: from the educts'
// start concentrations the reaction advances in units of 1/100000 of the
// limiting educt until the mass-action quotient reaches K.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "thermo/reaction_species.h"
#include "thermo/thermo_message.h"

namespace rtx {

inline constexpr const char* kEquilibriumEquationTitle = "Reaktionsgleichung eingeben";
inline constexpr const char* kEquilibriumTitle = "Chemisches Gleichgewicht";
inline constexpr const char* kEquilibriumConstantPrompt = "Gleichgewichtskonstante lgK eingeben :";
inline constexpr int kExtentUnits = 100000;
inline constexpr int kLastExtent = kExtentUnits - 1;

std::string EductConcentrationPrompt(std::string_view name);

// The educt with the smallest start concentration per factor (the first of
// equal ones); it runs out first, so no educt ever goes negative. `start`
// holds a concentration per species (products' entries are not read).
std::size_t LimitingEduct(std::span<const ReactionSpecies> species, std::span<const double> start);

// The concentrations after h units of the limiting educt have reacted.
std::vector<double> ConcentrationsAt(std::span<const ReactionSpecies> species, std::span<const double> start,
                                     std::size_t limiting, int h);

// The first h in 1..99999 at which the quotient reaches K = 10^lgK, found
// with steps of 1000, 100, 10 and 1 units; none when even h = 99999 leaves
// it below K.
std::optional<int> SearchEquilibrium(std::span<const ReactionSpecies> species, std::span<const double> start,
                                     double lgK);

// The result lines from workpad line 2 on: the constant as lgK, then each
// species with its equilibrium concentration.
std::vector<std::string> EquilibriumLines(std::span<const ReactionSpecies> species,
                                          std::span<const double> concentrations, double lgK);

ThermoMessage EquilibriumUnreachedMessage();

}  // namespace rtx
