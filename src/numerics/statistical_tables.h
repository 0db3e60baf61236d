#pragma once
// The confidence levels the statistical tests offer and the published tables
// of critical values they compare with.

namespace rtx {

// The levels of the three-button dialog, in percent.
enum class Confidence { P90 = 90, P95 = 95, P99 = 99 };

// The levels of the five-button dialog of Bartlett's test, in per mille.
enum class BartlettConfidence { P900 = 900, P950 = 950, P975 = 975, P990 = 990, P999 = 999 };

inline constexpr int kMinQTestValues = 3;
inline constexpr int kMaxQTestValues = 10;

// Q(P, n) for kMinQTestValues <= n <= kMaxQTestValues.
double QTestCriticalValue(Confidence confidence, int count);

inline constexpr int kMaxChiSquareDegrees = 10;

// The upper P-quantile of the chi-square distribution to three decimals,
// 1 <= degrees <= kMaxChiSquareDegrees.
double ChiSquareCriticalValue(BartlettConfidence confidence, int degrees);

}  // namespace rtx
