#pragma once
// The law of mass action over typed concentrations: the quotient of the
// products' and the educts' concentrations, each to the power of its factor.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "thermo/reaction_species.h"
#include "thermo/thermo_message.h"

namespace rtx {

inline constexpr const char* kMassActionTitle = "Reaktionsgleichung für MWG eingeben";

std::string ConcentrationPrompt(std::string_view name);

// Q = product over the products of c^factor / product over the educts of
// c^factor, concentrations in the species' order; none when the educts'
// product is exactly 0.
std::optional<double> MassActionQuotient(std::span<const ReactionSpecies> species,
                                         std::span<const double> concentrations);

ThermoMessage EductsZeroMessage();

// The box of command "K aus MWG": K = 10^lg Q.
ThermoMessage MassActionConstantMessage(double quotient);

}  // namespace rtx
