#pragma once
// Quantiles of Student's t distribution, for confidence intervals and tests.

namespace rtx {

// The quantile t(p; df) for 0 < p < 1 and df > 0 degrees of freedom; NaN
// outside that domain.
double StudentTQuantile(double probability, double degreesOfFreedom);

// The two-sided quantile for a confidence level P (0 < P < 1):
// t((1 + P) / 2; df).
double StudentTwoSidedQuantile(double confidence, double degreesOfFreedom);

}  // namespace rtx
