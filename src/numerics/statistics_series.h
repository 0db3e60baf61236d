#pragma once
// The series of measured values the statistical tests read from files of the
// standard measured-value format: one number per line, X and Y alternating.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rtx {

// As many pairs as the measured-value table holds.
inline constexpr std::size_t kMaxStatisticsPairs = 500;
// A numbered set NAME.MS0 ... NAME.MS9.
inline constexpr std::size_t kMaxStatisticsSeries = 10;

struct StatisticsSeries {
    std::vector<double> x;
    std::vector<double> y;
    bool hasY = false;  // some Y is not zero
};

// The complete pairs of the file, at most kMaxStatisticsPairs; a line that is
// no number counts as 0. Nothing when the file cannot be opened or read.
std::optional<StatisticsSeries> ReadStatisticsSeries(const std::string& path);

// The set that starts with the chosen .MS0 file and goes on with the files
// whose names differ from it only in the last character, '1' to '9', in order
// until one cannot be read. Empty when not even the first one can.
std::vector<StatisticsSeries> ReadStatisticsSeriesSet(const std::string& firstPath);

}  // namespace rtx
