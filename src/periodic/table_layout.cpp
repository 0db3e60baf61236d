#include "periodic/table_layout.h"

namespace rtx {

namespace {

using Row = std::array<std::uint8_t, kLayoutColumns>;

// A row of consecutive atomic numbers from `first`, starting at `column`.
constexpr Row Run(Row row, int column, int first, int count) {
    for (int i = 0; i < count; ++i)
        row[static_cast<std::size_t>(column + i)] = static_cast<std::uint8_t>(first + i);
    return row;
}

constexpr TableLayoutGrid MakeLayout() {
    TableLayoutGrid grid{};
    grid[0] = Run(Run(Row{}, 0, 1, 1), 17, 2, 1);
    grid[1] = Run(Run(Row{}, 0, 3, 2), 12, 5, 6);
    grid[2] = Run(Run(Row{}, 0, 11, 2), 12, 13, 6);
    grid[3] = Run(Row{}, 0, 19, 18);
    grid[4] = Run(Row{}, 0, 37, 18);
    grid[5] = Run(Run(Row{}, 0, 55, 3), 3, 72, 15);
    grid[6] = Run(Run(Row{}, 0, 87, 3), 3, 104, 2);
    grid[8] = Run(Row{}, 2, 58, 14);
    grid[9] = Run(Row{}, 2, 90, 14);
    return grid;
}

}  // namespace

const TableLayoutGrid TableLayout = MakeLayout();

CellSize CellSizeFor(std::int16_t width, std::int16_t height) {
    return {(width - 20) / kLayoutColumns, (height - 30) / kLayoutRows};
}

bool CellAt(const CellSize& cell, int x, int y, CellPosition& position) {
    // A window narrower than the margins gives no (or a negative) cell size.
    if (cell.a <= 0 || cell.b <= 0) return false;
    if (x < kTableLeft || y < kTableTop) return false;
    if (x >= kTableLeft + kLayoutColumns * cell.a || y >= kTableTop + kLayoutRows * cell.b) return false;
    position = {(x - kTableLeft) / cell.a, (y - kTableTop) / cell.b};
    return true;
}

std::uint8_t ElementAt(const CellSize& cell, int x, int y) {
    CellPosition position;
    if (!CellAt(cell, x, y, position)) return 0;
    return TableLayout[static_cast<std::size_t>(position.row)][static_cast<std::size_t>(position.column)];
}

}  // namespace rtx
