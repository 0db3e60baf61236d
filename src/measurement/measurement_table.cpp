#include "measurement/measurement_table.h"

#include <algorithm>
#include <cstddef>

namespace rtx {

DisplayFormat DisplayFormatFromCode(int code) {
    if (code < 1 || code > kDisplayFormatCount) return DisplayFormat::Fixed2;
    return static_cast<DisplayFormat>(code);
}

namespace {

// A row outside 1..500 lands in the unused slot 0, never beyond the arrays.
std::size_t Slot(int row) { return IsTableRow(row) ? static_cast<std::size_t>(row) : 0; }

}  // namespace

double& Cell(MeasurementTable& table, Column column, int row) {
    return (column == Column::X ? table.x : table.y)[Slot(row)];
}

double Cell(const MeasurementTable& table, Column column, int row) {
    return (column == Column::X ? table.x : table.y)[Slot(row)];
}

DisplayFormat ColumnFormat(const MeasurementTable& table, Column column) {
    return column == Column::X ? table.xFormat : table.yFormat;
}

void ResetTable(MeasurementTable& table) {
    table.x.fill(0.0);
    table.y.fill(0.0);
    table.count = 0;
    table.hasY = false;
    table.xMin = table.yMin = table.xMax = table.yMax = 0.0;
}

void RecomputeRanges(MeasurementTable& table, PlotView& view) {
    if (table.count <= 0) return;
    const int rows = std::min<int>(table.count, kMaxMeasuredRows);
    table.xMin = table.xMax = table.x[1];
    table.yMin = table.yMax = table.y[1];
    for (int row = 1; row <= rows; ++row) {
        const double x = Cell(table, Column::X, row);
        table.xMin = std::min(table.xMin, x);
        table.xMax = std::max(table.xMax, x);
        if (table.hasY) {
            const double y = Cell(table, Column::Y, row);
            table.yMin = std::min(table.yMin, y);
            table.yMax = std::max(table.yMax, y);
        }
    }
    if (!table.hasY) table.yMin = table.yMax = 0.0;
    SetPlotBounds(view, {table.xMin, table.xMax, table.yMin, table.yMax});
}

void RecountTable(MeasurementTable& table) {
    table.count = 1;
    for (int row = kMaxMeasuredRows; row >= 2; --row) {
        if (Cell(table, Column::X, row) != 0.0 || Cell(table, Column::Y, row) != 0.0) {
            table.count = static_cast<std::int16_t>(row);
            return;
        }
    }
}

}  // namespace rtx
