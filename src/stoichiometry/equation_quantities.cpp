#include "stoichiometry/equation_quantities.h"

#include <algorithm>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"

namespace rtx {

std::vector<double> SpeciesMasses(const SpeciesList& species, std::size_t reference, double amount) {
    const Species& r = species.at(reference);
    std::vector<double> masses;
    for (const Species& p : species) {
        const double ratio = static_cast<double>(p.coefficient) / r.coefficient;
        masses.push_back(p.molarMass * (amount / r.molarMass) * ratio);
    }
    return masses;
}

std::vector<std::string> PaddedFormulas(const std::vector<std::string>& formulas) {
    std::size_t width = 0;
    for (const std::string& formula : formulas) width = std::max(width, CharCount(formula));
    std::vector<std::string> padded;
    for (const std::string& formula : formulas)
        padded.push_back(formula + std::string(width + 1 - CharCount(formula), ' '));
    return padded;
}

std::vector<std::string> EquationQuantityLines(std::string_view equation, const SpeciesList& species,
                                               double amount, const std::vector<double>& masses) {
    std::vector<std::string> lines = {
        std::string(" ").append(equation),
        " Eingesetzte Menge (r.S.) = " + FieldNumber(kResultNumberChars, "%12.5f", amount),
        " ",
        " Formel / Mengenanteile",
    };
    std::vector<std::string> formulas;
    for (const Species& one : species) formulas.push_back(one.formula);
    const std::vector<std::string> padded = PaddedFormulas(formulas);
    for (std::size_t p = 0; p < padded.size() && p < masses.size(); ++p) {
        lines.push_back(" " + padded[p] + " = " + ResultNumber("%12.5f", masses[p]));
    }
    return lines;
}

}  // namespace rtx
