#include "stoichiometry/empirical_formula.h"

#include <algorithm>

#include "stoichiometry/conversion_text.h"
#include "stoichiometry/equation_quantities.h"

namespace rtx {

std::vector<double> EmpiricalIndices(const std::vector<EmpiricalComponent>& components) {
    std::vector<double> amounts;
    for (const EmpiricalComponent& component : components)
        amounts.push_back(component.amount / component.molarMass);
    if (amounts.empty()) return amounts;
    const double smallest = *std::min_element(amounts.begin(), amounts.end());
    for (double& amount : amounts) amount /= smallest;
    return amounts;
}

std::vector<std::string> EmpiricalFormulaLines(const std::vector<EmpiricalComponent>& components,
                                               const std::vector<double>& indices) {
    std::vector<std::string> formulas;
    for (const EmpiricalComponent& component : components) formulas.push_back(component.formula);
    const std::vector<std::string> padded = PaddedFormulas(formulas);
    std::vector<std::string> lines = {"Formel / Indizes normiert auf 1"};
    for (std::size_t k = 0; k < padded.size() && k < indices.size(); ++k) {
        lines.push_back(padded[k] + " = " + ResultNumber("%12.5f", indices[k]));
    }
    return lines;
}

}  // namespace rtx
