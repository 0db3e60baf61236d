#pragma once
// The statistical tests of the function window on series of measured values:
// each gives its workpad lines, or the one box that stops it. The commands
// ask for the values' number or the calibration data only after the count
// check has passed.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numerics/numeric_message.h"
#include "numerics/statistical_tables.h"

namespace rtx {

inline constexpr const char* kStatisticsErrorTitle = "Statistik-Fehler";
inline constexpr const char* kQTestErrorTitle = "Q-Test-Fehler";

// A numbered set of series files holds NAME.MS0 ... NAME.MS9.
inline constexpr std::size_t kMaxStatisticsSeries = 10;

struct StatisticsReport {
    std::optional<NumericMessage> refusal;  // shown instead of a result
    std::string title;                      // workpad line 0
    std::vector<std::string> lines;         // from workpad line 2 on
};

// The Q-test takes 3 to 10 values.
std::optional<NumericMessage> CheckQTestCount(std::size_t count);
// The Q-test of the value with the number the user typed (truncated).
StatisticsReport QTest(std::span<const double> x, double number, Confidence confidence);

// The 4-sigma test takes at least 11 values.
std::optional<NumericMessage> CheckOutlierTestCount(std::size_t count);
StatisticsReport OutlierTest(std::span<const double> x, double number);

// Student's test of two means with the pooled variance.
StatisticsReport TTest(std::span<const double> first, std::span<const double> second, Confidence confidence);

// The two-sided test of two variances, the larger over the smaller.
StatisticsReport FTest(std::span<const double> first, std::span<const double> second, Confidence confidence);

// Bartlett's statistic of two or more series of at least two values, none
// of them constant: chi-square and its correction C.
struct BartlettFigures {
    double chiSquare;
    double correction;
};
BartlettFigures BartlettStatistic(std::span<const std::vector<double>> series);

// Bartlett's test of the variances of up to ten series (any more are left out).
StatisticsReport BartlettTest(std::span<const std::vector<double>> series, BartlettConfidence confidence);

// The one-way analysis of variance of up to ten series (any more are left out).
StatisticsReport AnalysisOfVariance(std::span<const std::vector<double>> series, Confidence confidence);

// The Bravais-Pearson coefficient of X and Y, after the fits' data check.
StatisticsReport CorrelationCoefficient(std::span<const double> x, std::span<const double> y, bool hasY);

// The blank values need two values for their standard deviation.
std::optional<NumericMessage> CheckBlankValues(std::size_t count);
// The detection limit from the blank values, the number of parallel
// determinations np (truncated) and the sensitivity b.
StatisticsReport DetectionLimit(std::span<const double> blanks, double parallelCount, double sensitivity);

}  // namespace rtx
