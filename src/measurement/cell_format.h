#pragma once
// The 20-character texts of the grid cells, which the text exports share.

#include <string>

#include "measurement/measurement_table.h"

namespace rtx {

inline constexpr int kCellChars = 20;

// The value right-aligned in 20 characters by the format's directive. A text
// the directive would make longer turns into the E form with the largest
// precision that fits; whole numbers are truncated toward zero.
std::string FormatCellValue(double value, DisplayFormat format);

// The cell's text, or 20 blanks for a row beyond count (or outside 1..500).
std::string FormatCell(const MeasurementTable& table, int row, Column column);

}  // namespace rtx
