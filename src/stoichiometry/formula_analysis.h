#pragma once
// The result texts of the molar-mass, composition and mass/amount commands.

#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/element_table.h"
#include "stoichiometry/formula_parser.h"

namespace rtx {

// " Molmasse H2O = 18.01520"
std::string MolarMassLine(std::string_view formula, double molarMass);

// The amount corrected by the purity: amount x purity / 100.
double UsedAmount(double amount, double purityPercent);

// Lines 2.. of the composition result: title, used amount, a blank line, the
// column heads and one line per element in slot order; no trailing empty line.
std::vector<std::string> CompositionLines(const AtomCounts& counts, const ElementTable& elements,
                                          std::string_view formula, double molarMass, double usedAmount);

// "Anzahl Mol = %12.5f" of amount / molarMass.
std::string MassToAmountText(double amount, double molarMass);
// "Menge = %12.5f" of mol x molarMass.
std::string AmountToMassText(double mol, double molarMass);

}  // namespace rtx
