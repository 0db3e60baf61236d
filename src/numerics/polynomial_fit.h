#pragma once
// The least-squares polynomial P(x) = a0 + a1 x + ... + a_d x^d of degree
// 1 to 6 through the measured values, with its workpad lines. A degree
// outside 1..6 is taken as the nearest of them.

#include <string>
#include <vector>

#include "numerics/fit_coefficients.h"
#include "numerics/fit_data.h"
#include "numerics/fit_result.h"

namespace rtx {

inline constexpr const char* kPolynomialFitTitle = "Ausgleichspolynom-Bestimmung";
inline constexpr int kMaxPolynomialDegree = kFitCoefficientCount - 1;

// Fits on X centred on the middle of its range and scaled to -1..1, solved
// by a column-pivoting QR decomposition, and expands the result back into
// the monomial coefficients a0..a_degree (the entries above are set to 0);
// the centred form is kept beside them for evaluating the curve.
// Refused with fewer than degree + 1 distinct X, a rank-deficient system or
// values out of the number range; the coefficients are then left alone.
FitOutcome FitPolynomial(XYSamples data, int degree, FitCoefficients& fit);

// P(x) from the centred form when the fit kept one, else from a0..a6.
double EvaluatePolynomial(const FitCoefficients& fit, double x);

// SSE and the standard error with N - degree - 1 degrees of freedom.
FitErrors PolynomialFitErrors(XYSamples data, int degree, const FitCoefficients& fit);

// The result from line 2 on: one line per term from the highest power down.
std::vector<std::string> PolynomialFitLines(int degree, const FitCoefficients& fit, const FitErrors& errors);

}  // namespace rtx
