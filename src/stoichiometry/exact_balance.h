#pragma once
// Balancing in exact arithmetic: the element balances solved over the
// rational numbers by integer elimination, without any rounding. It finds
// the balance of every equation that has exactly one (up to a common
// factor), however the single-precision matrix method fares with it, and it
// tells how many independent solutions the balances leave.

#include "stoichiometry/balance.h"

namespace rtx {

enum class ExactOutcome {
    Balanced,     // one balance: its smallest integer form, every coefficient 1 to 32767
    TooLarge,     // one balance, but with a coefficient above 32767
    NotPositive,  // one solution, with a coefficient that is 0 or of the other sign
    NoSolution,   // no solution but all coefficients 0
    Several,      // two or more independent solutions
};

struct ExactBalance {
    ExactOutcome outcome = ExactOutcome::NoSolution;
    Coefficients coefficients;  // only for Balanced
};

// Solves the element balances of species 1 to n_s, all n_e rows.
ExactBalance BalanceExactly(const ElementBalances& balances);

}  // namespace rtx
