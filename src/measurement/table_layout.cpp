#include "measurement/table_layout.h"

#include "measurement/cell_format.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kFirstTextY = 50;
constexpr int kCellWidth = 172;
constexpr int kCellHeight = 17;
constexpr int kFirstCellY = 48;

}  // namespace

GridLine GridLineAt(const MeasurementTable& table, const TableWindowState& window, int k) {
    GridLine line;
    line.row = window.topRow + k;
    line.textY = kFirstTextY + kGridLineHeight * k;
    line.number = IsTableRow(line.row) ? Format("%3u", static_cast<unsigned>(line.row)) : "---";
    line.xText = FormatCell(table, line.row, Column::X);
    if (table.hasY) line.yText = FormatCell(table, line.row, Column::Y);
    return line;
}

std::vector<GridLine> GridLines(const MeasurementTable& table, const TableWindowState& window,
                                int clientHeight) {
    std::vector<GridLine> lines;
    for (int k = 0; kFirstTextY + kGridLineHeight * k < clientHeight; ++k)
        lines.push_back(GridLineAt(table, window, k));
    return lines;
}

std::vector<int> GridRules(int clientHeight) {
    std::vector<int> rules;
    for (int y = kGridTopY; y < clientHeight; y += kGridLineHeight) rules.push_back(y);
    return rules;
}

LayoutRect CurrentCellRect(const TableWindowState& window) {
    const int x = window.currentColumn == Column::X ? 52 : 227;
    return {x, kFirstCellY + kGridLineHeight * (window.currentRow - window.topRow), kCellWidth, kCellHeight};
}

}  // namespace rtx
