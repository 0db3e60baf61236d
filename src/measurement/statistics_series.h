#pragma once
// The series of measured values the statistical tests read from files of the
// standard measured-value format, read as the table's own reader reads them:
// the same lines, numbers, cap of 500 pairs and refusals. A series takes only
// complete pairs: a last X without its Y is left out.

#include <string>
#include <vector>

#include "measurement/measurement_import.h"

namespace rtx {

// The pairs of the file, ready to go into the table; Unreadable when the file
// cannot be opened or read, BadNumber or LineTooLong with the line's number.
ImportResult ReadStatisticsSeries(const std::string& path);

// A numbered set NAME.MS0 ... NAME.MS9 and why it ends early, if it does.
struct StatisticsSeriesSet {
    std::vector<TableContents> series;
    ImportResult refusal;  // Loaded unless a file of the set was refused
};

// The set that starts with the chosen .MS0 file and goes on with the files
// whose names differ from it only in the last character, the following
// digits up to '9', in order until one cannot be opened: ten files at most.
// A file of the set that is refused ends the set with its refusal.
StatisticsSeriesSet ReadStatisticsSeriesSet(const std::string& firstPath);

}  // namespace rtx
