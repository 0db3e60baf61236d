#pragma once
// Quantities from an equation: the masses of all species when the amount of
// one of them, the reference, is known.

#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/equation.h"

namespace rtx {

inline constexpr const char* kEquationQuantitiesTitle = "Mengenbestimmung aus einer chemischen Gleichung";

// m_p = M_p x (A / M_r) x (coefficient_p / coefficient_r) for every species
// p; the reference r counts from 0. Zero molar masses or coefficients are
// not guarded: the results follow the arithmetic.
std::vector<double> SpeciesMasses(const SpeciesList& species, std::size_t reference, double amount);

// The result from line 2 on: the equation, the amount used and one line per
// species with its formula padded to a common width.
std::vector<std::string> EquationQuantityLines(std::string_view equation, const SpeciesList& species,
                                               double amount, const std::vector<double>& masses);

// Each formula padded with blanks to the length of the longest plus one.
std::vector<std::string> PaddedFormulas(const std::vector<std::string>& formulas);

}  // namespace rtx
