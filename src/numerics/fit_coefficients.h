#pragma once
// The coefficients that every curve fit writes and the plotter and the
// thermochemistry window read. What a0..a6 mean depends on the fit:
//   straight line      a0 slope, a1 intercept
//   polynomial         a0 + a1 x + ... + a_d x^d, entries above d are 0
//   the four models    a0 = a, a1 = b

#include <array>

namespace rtx {

inline constexpr int kFitCoefficientCount = 7;

struct FitCoefficients {
    std::array<double, kFitCoefficientCount> a{};
};

}  // namespace rtx
