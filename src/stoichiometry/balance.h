#pragma once
// Balancing a reaction equation by its element balances: the matrix method
// for equations with at least as many elements as species (a linear system
// with one coefficient fixed, then the search for a small integer
// multiplier). An equation with more species than elements is left to the
// trial method, which works on the element balances this step leaves behind.

#include <array>
#include <vector>

#include "stoichiometry/element_table.h"
#include "stoichiometry/equation.h"
#include "stoichiometry/formula_parser.h"
#include "stoichiometry/linear_system.h"
#include "stoichiometry/state_code.h"

namespace rtx {

inline constexpr int kMaxBalanceSpecies = 9;  // also the most distinct elements

// The element balances of the last balancing attempt: row r (1 to n_e) is
// one element, in slot order; column s (1 to n_s) one species; educt counts
// are positive, product counts negative. They hold every element and
// species an equation can have, also beyond the matrix method's limit.
struct ElementBalances {
    std::array<std::array<int, kMaxSpecies + 1>, kElementSlots + 1> counts{};
    int speciesCount = 0;  // n_s
    int elementCount = 0;  // n_e
};

// Coefficients of species 1 to n_s, stored from index 0.
using Coefficients = std::vector<int>;

// Balances the species of a split equation. On success `coefficients` holds
// a checked balance: every element equal on both sides, every coefficient
// at least 1. The matrix method comes first; where it fails, and beyond its
// nine elements and species, the exact solution decides. Returns the
// trial-method code when there are more species than elements, or when the
// balances leave several independent solutions; `balances` is then what the
// trial method needs. Beyond nine elements or species, several solutions
// give kSeveralSolutions and no balance kTooManyElements.
// The seed starts the random fill of the matrix method's helper columns, so
// a balance can be reproduced.
StateCode BalanceEquation(const SpeciesList& species, FormulaState& formula, const ElementTable& elements,
                          ElementBalances& balances, Coefficients& coefficients, unsigned randomSeed);

// The matrix method alone, for balances with at least as many elements as
// species and at most nine of either: code 5 or 13 when it finds no checked
// balance.
StateCode BalanceByMatrix(const ElementBalances& balances, Coefficients& coefficients, unsigned randomSeed);

// True when every coefficient is at least 1 and every element balance sums
// to 0, in integer arithmetic.
bool IsBalance(const ElementBalances& balances, const Coefficients& coefficients);

}  // namespace rtx
