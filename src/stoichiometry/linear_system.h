#pragma once
// The small linear system of the balancing matrix method: Gauss elimination
// in single precision with a row exchange for a zero pivot, and back
// substitution in double precision. Rows and columns count from 1; column 10
// is the right-hand side.

#include <array>
#include <optional>

namespace rtx {

inline constexpr int kBalanceMatrixSize = 11;
inline constexpr int kRightHandSide = 10;
inline constexpr int kMaxUnknowns = 9;

using BalanceMatrix = std::array<std::array<float, kBalanceMatrixSize>, kBalanceMatrixSize>;
using SolutionVector = std::array<double, kMaxUnknowns + 1>;  // x[1] to x[9]

// Solves rows and columns 1 to n (n from 1 to 9); nothing when a pivot stays
// exactly zero, and for an n outside that range.
std::optional<SolutionVector> SolveLinearSystem(const BalanceMatrix& matrix, int n);

}  // namespace rtx
