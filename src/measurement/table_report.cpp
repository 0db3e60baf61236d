#include "measurement/table_report.h"

#include <algorithm>
#include <charconv>

namespace rtx {

namespace {

std::string Exact(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::vector<std::string> TableReport(const MeasurementTable& table) {
    std::vector<std::string> lines = {
        "count " + std::to_string(table.count) + " hasY " + (table.hasY ? "1" : "0"),
        "format X " + std::to_string(DisplayFormatCode(table.xFormat)) + " Y " +
            std::to_string(DisplayFormatCode(table.yFormat)),
        "range X " + Exact(table.xMin) + " " + Exact(table.xMax) + " Y " + Exact(table.yMin) + " " +
            Exact(table.yMax),
    };
    const int rows = std::clamp<int>(table.count, 0, kMaxMeasuredRows);
    for (int row = 1; row <= rows; ++row)
        lines.push_back(std::to_string(row) + " " + Exact(Cell(table, Column::X, row)) + " " +
                        Exact(Cell(table, Column::Y, row)));
    return lines;
}

}  // namespace rtx
