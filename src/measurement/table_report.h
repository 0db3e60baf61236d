#pragma once
// The table as plain lines for the script transcript: count and Y flag, both
// formats, the four ranges, then each row in use with its X and Y value.
// Numbers are written in their shortest exact form.

#include <string>
#include <vector>

#include "measurement/measurement_table.h"

namespace rtx {

std::vector<std::string> TableReport(const MeasurementTable& table);

}  // namespace rtx
