#pragma once
// Simple statistics of the X column (rows 1..count): mean with range and
// median, standard deviation, variance with coefficient of variation, and
// the mean error of the mean. The texts are the workpad's lines; the table
// is never changed.

#include <optional>
#include <string>
#include <vector>

#include "measurement/measurement_table.h"

namespace rtx {

// A result for the workpad: its title and the lines from line 2 on.
struct StatisticsLines {
    std::string title;
    std::vector<std::string> lines;
};

// s = sqrt(sum (x - mean)^2 / (n - 1)); 0 with fewer than two values.
double StandardDeviation(const MeasurementTable& table);

// Nothing on an empty table.
std::optional<StatisticsLines> MeanRangeMedian(const MeasurementTable& table);

// The text of the standard deviation's message box.
std::string StandardDeviationText(const MeasurementTable& table);

StatisticsLines VarianceAndVariation(const MeasurementTable& table);

// The confidence levels the interval dialog offers, in per cent.
inline constexpr int kConfidenceLevels[] = {90, 95, 99};

// Needs two values or more. The interval is t((1 + P)/2; n - 1) * s / sqrt(n).
std::optional<StatisticsLines> MeanError(const MeasurementTable& table, int confidencePercent);

}  // namespace rtx
