#pragma once
// The text of a balancing result: the balanced equation and the lines the
// balancing command writes into the workpad.

#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/balance.h"
#include "stoichiometry/equation.h"

namespace rtx {

inline constexpr const char* kBalanceTitle = "Reaktionsgleichung aufstellen lassen";

// "2H2+O2=2H2O": each coefficient above 1 before its formula, "+" between
// species of one side, "=" between the sides, no blanks.
std::string BalancedEquationText(const SpeciesList& species, const Coefficients& coefficients);

// The result from line 2 on: the typed equation and the balanced one.
std::vector<std::string> BalanceResultLines(std::string_view typedEquation,
                                            std::string_view balancedEquation);

}  // namespace rtx
