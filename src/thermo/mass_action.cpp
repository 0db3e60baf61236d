#include "thermo/mass_action.h"

#include <cmath>

#include "text/text_routines.h"

namespace rtx {

std::string ConcentrationPrompt(std::string_view name) {
    return "Konzentration " + std::string(name) + " eingeben :";
}

std::optional<double> MassActionQuotient(std::span<const ReactionSpecies> species,
                                         std::span<const double> concentrations) {
    double products = 1.0;
    double educts = 1.0;
    for (std::size_t k = 0; k < species.size(); ++k) {
        const double power = std::pow(concentrations[k], species[k].factor);
        (species[k].side == Side::Product ? products : educts) *= power;
    }
    if (educts == 0.0) return std::nullopt;
    return products / educts;
}

ThermoMessage EductsZeroMessage() {
    return {"Eduktkonz. = 0, Unfug !", "MWG-Aufstellung fehlerhaft !", ThermoIcon::Error};
}

ThermoMessage MassActionConstantMessage(double quotient) {
    const double lgK = std::log10(quotient);
    if (!std::isfinite(lgK)) return ThermoNotComputableMessage();
    return {"K = 10^" + FormatStripped(lgK), "K aus MWG berechnet", ThermoIcon::None};
}

}  // namespace rtx
