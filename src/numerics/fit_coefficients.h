#pragma once
// The coefficients that every curve fit writes and the plotter and the
// thermochemistry window read. What a0..a6 mean depends on the fit:
//   straight line      a0 slope, a1 intercept
//   polynomial         a0 + a1 x + ... + a_d x^d, entries above d are 0
//   the four models    a0 = a, a1 = b

#include <array>

namespace rtx {

inline constexpr int kFitCoefficientCount = 7;

// A polynomial fit keeps its curve also in the form it was solved in,
// b0 + b1 t + ... with t = (x - centre) / scale: multiplied out for X far
// from 0 (years, say) the terms cancel to noise. Scale 0: not kept, a0..a6
// are the curve.
struct CentredPolynomial {
    double centre = 0.0;
    double scale = 0.0;
    std::array<double, kFitCoefficientCount> b{};
};

struct FitCoefficients {
    std::array<double, kFitCoefficientCount> a{};
    CentredPolynomial centred{};
};

}  // namespace rtx
