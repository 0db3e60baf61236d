#include "thermo/equilibrium_search.h"

#include <cmath>
#include <limits>

#include "stoichiometry/conversion_text.h"
#include "thermo/mass_action.h"
#include "thermo/thermo_constants.h"
#include "thermo/thermo_number.h"

namespace rtx {

namespace {

double QuotientAt(std::span<const ReactionSpecies> species, std::span<const double> start,
                  std::size_t limiting, int h) {
    const std::vector<double> concentrations = ConcentrationsAt(species, start, limiting, h);
    // Educts that have underflowed to 0 leave the quotient beyond any K.
    return MassActionQuotient(species, concentrations).value_or(std::numeric_limits<double>::infinity());
}

}  // namespace

std::string EductConcentrationPrompt(std::string_view name) {
    return "Eduktkonzentration " + std::string(name) + " eingeben :";
}

std::size_t LimitingEduct(std::span<const ReactionSpecies> species, std::span<const double> start) {
    std::size_t limiting = species.size();
    double smallest = 0.0;
    for (std::size_t k = 0; k < species.size(); ++k) {
        if (species[k].side != Side::Educt) continue;
        const double ratio = start[k] / species[k].factor;
        if (limiting == species.size() || ratio < smallest) {
            limiting = k;
            smallest = ratio;
        }
    }
    return limiting;
}

std::vector<double> ConcentrationsAt(std::span<const ReactionSpecies> species, std::span<const double> start,
                                     std::size_t limiting, int h) {
    const double unit = start[limiting] / kExtentUnits;
    const double factorLimiting = species[limiting].factor;
    std::vector<double> concentrations(species.size());
    for (std::size_t k = 0; k < species.size(); ++k) {
        const double advance = species[k].factor / factorLimiting * h * unit;
        concentrations[k] = species[k].side == Side::Product ? advance : start[k] - advance;
    }
    return concentrations;
}

std::optional<int> SearchEquilibrium(std::span<const ReactionSpecies> species, std::span<const double> start,
                                     double lgK) {
    const std::size_t limiting = LimitingEduct(species, start);
    if (limiting == species.size()) return std::nullopt;
    const double K = std::exp(kLn10 * lgK);
    // Each level walks on from the last counter known to stay below K with a
    // ten times finer step; the quotient grows with h, so the walk of
    // single steps ends at the first counter that reaches K.
    int below = 0;
    for (const int step : {1000, 100, 10, 1}) {
        for (int h = below + step; h <= kLastExtent; h += step) {
            if (QuotientAt(species, start, limiting, h) >= K) break;
            below = h;
        }
    }
    if (below >= kLastExtent) return std::nullopt;
    return below + 1;
}

std::vector<std::string> EquilibriumLines(std::span<const ReactionSpecies> species,
                                          std::span<const double> concentrations, double lgK) {
    std::vector<std::string> lines = {
        "Gleichgewichtskonstante = 10^" + FormatStrippedWithin(kResultNumberChars, lgK),
        " ",
        "Konzentrationen im Gleichgewichtszustand",
        " ",
    };
    for (std::size_t k = 0; k < species.size(); ++k) {
        lines.push_back(species[k].name + " = " +
                        FormatStrippedWithin(kResultNumberChars, concentrations[k]));
    }
    return lines;
}

ThermoMessage EquilibriumUnreachedMessage() {
    return {"Gleichgewicht Eduktanteil < 0.001%", kEquilibriumTitle, ThermoIcon::None};
}

}  // namespace rtx
