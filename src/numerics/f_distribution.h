#pragma once
// Quantiles of the F distribution, for the tests on variances.

namespace rtx {

// The quantile F(p; f1, f2) for 0 < p < 1 and f1, f2 > 0; NaN outside that domain.
double FQuantile(double probability, double numeratorDegrees, double denominatorDegrees);

}  // namespace rtx
