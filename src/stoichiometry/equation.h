#pragma once
// The species of a reaction equation and the two ways of reading them from a
// text: the plain split that balancing and thermochemistry use (formulas and
// sides, no coefficients), and the parse with leading coefficients that the
// quantity and titration commands use. Neither examines the formulas; that
// is SpeciesMolarMasses' job.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/element_table.h"
#include "stoichiometry/formula_parser.h"
#include "stoichiometry/state_code.h"

namespace rtx {

inline constexpr int kMaxSpecies = 15;
inline constexpr std::size_t kSpeciesFormulaChars = 59;
inline constexpr int kMaxCoefficient = 32767;  // coefficients are 16-bit

enum class Side : char { Educt = 'E', Product = 'P' };

struct Species {
    std::string formula;
    int coefficient = 1;
    Side side = Side::Educt;
    double molarMass = 0.0;
};

// Species 1, 2, ... of an equation, stored from index 0. An empty formula in
// the text ends the list there, so every stored formula is non-empty.
using SpeciesList = std::vector<Species>;

enum class SplitMode {
    WholeEquation,  // "=" required; educts left of it, products right
    EductsOnly,     // "=" optional; everything from it on is ignored
};

// Splits an equation at "+" and "=" after removing its blanks. Refuses a text
// without "=" (unless EductsOnly) and one with more species or longer
// formulas than the species list holds.
StateCode SplitEquation(std::string_view text, SplitMode mode, SpeciesList& species);

// Reads "2H2 + O2 = 2H2O": each species an optional decimal coefficient and a
// formula; blanks are skipped. Refuses an empty text, a text without "=", one
// without any formula, too many or too long formulas and coefficients beyond
// the 16-bit range.
StateCode ParseEquation(std::string_view text, SpeciesList& species);

// Parses every formula and stores its molar mass; stops at the first formula
// error and returns its code. `formula` keeps the counts of the last parse.
StateCode SpeciesMolarMasses(SpeciesList& species, FormulaState& formula, const ElementTable& elements);

}  // namespace rtx
