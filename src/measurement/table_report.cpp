#include "measurement/table_report.h"

#include <algorithm>

#include "text/text_routines.h"

namespace rtx {

std::vector<std::string> TableReport(const MeasurementTable& table) {
    std::vector<std::string> lines = {
        "count " + std::to_string(table.count) + " hasY " + (table.hasY ? "1" : "0"),
        "format X " + std::to_string(DisplayFormatCode(table.xFormat)) + " Y " +
            std::to_string(DisplayFormatCode(table.yFormat)),
        "range X " + ExactNumber(table.xMin) + " " + ExactNumber(table.xMax) + " Y " +
            ExactNumber(table.yMin) + " " + ExactNumber(table.yMax),
    };
    const int rows = std::clamp<int>(table.count, 0, kMaxMeasuredRows);
    for (int row = 1; row <= rows; ++row)
        lines.push_back(std::to_string(row) + " " + ExactNumber(Cell(table, Column::X, row)) + " " +
                        ExactNumber(Cell(table, Column::Y, row)));
    return lines;
}

}  // namespace rtx
