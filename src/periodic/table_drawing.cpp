#include "periodic/table_drawing.h"

namespace rtx {

namespace {

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kLightGrey{191, 191, 191};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGrey{127, 127, 127};

constexpr int kLegibleWidth = 359;
constexpr int kLegibleHeight = 199;

bool Occupied(int row, int column) {
    if (row < 0 || row >= kLayoutRows || column < 0 || column >= kLayoutColumns) return false;
    return TableLayout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 0;
}

int CellLeft(const CellSize& cell, int column) { return kTableLeft + column * cell.a; }
int CellTop(const CellSize& cell, int row) { return kTableTop + row * cell.b; }

}  // namespace

const std::vector<TableBlock>& TableBlocks() {
    static const std::vector<TableBlock> blocks = {
        {kMagenta, 1, 6, 0, 0},     {kCyan, 1, 6, 1, 1},

        {kGreen, 0, 0, 0, 0},       {kGreen, 1, 1, 12, 15},     {kGreen, 2, 2, 13, 15},
        {kGreen, 3, 3, 14, 15},     {kGreen, 4, 4, 15, 15},

        {kYellow, 1, 5, 16, 16},

        {kLightGrey, 2, 2, 12, 12}, {kLightGrey, 3, 3, 12, 13}, {kLightGrey, 4, 4, 12, 14},
        {kLightGrey, 5, 5, 12, 15},

        {kRed, 3, 5, 2, 11},        {kRed, 6, 6, 2, 4},

        {kGrey, 8, 9, 2, 15},
    };
    return blocks;
}

Rgb CellColour(int row, int column) {
    for (const TableBlock& block : TableBlocks()) {
        if (row >= block.firstRow && row <= block.lastRow && column >= block.firstColumn &&
            column <= block.lastColumn)
            return block.colour;
    }
    return kTableBackground;
}

PixelRect BlockRect(const CellSize& cell, const TableBlock& block) {
    return {CellLeft(cell, block.firstColumn), CellTop(cell, block.firstRow),
            CellLeft(cell, block.lastColumn + 1), CellTop(cell, block.lastRow + 1)};
}

bool SymbolsLegible(std::int16_t width, std::int16_t height) {
    return width > kLegibleWidth && height > kLegibleHeight;
}

int SymbolFontHeight(const CellSize& cell) { return cell.b > cell.a ? cell.a / 2 : cell.b / 2; }

PixelPoint SymbolOrigin(const CellSize& cell, int row, int column) {
    // The first column is indented by a quarter of the cell height, as it
    // always has been; the others by a quarter of the width.
    const int indent = column == 0 ? cell.b / 4 : cell.a / 4;
    return {CellLeft(cell, column) + indent, CellTop(cell, row) + cell.b / 3};
}

std::vector<Segment> GridSegments(const CellSize& cell) {
    std::vector<Segment> segments;
    // A cell edge is drawn when a cell on either side of it is occupied;
    // neighbouring edges on one line join into one segment.
    for (int boundary = 0; boundary <= kLayoutRows; ++boundary) {
        const int y = CellTop(cell, boundary);
        for (int column = 0; column < kLayoutColumns;) {
            if (!Occupied(boundary - 1, column) && !Occupied(boundary, column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < kLayoutColumns && (Occupied(boundary - 1, column) || Occupied(boundary, column)))
                ++column;
            segments.push_back({{CellLeft(cell, first), y}, {CellLeft(cell, column), y}});
        }
    }
    for (int boundary = 0; boundary <= kLayoutColumns; ++boundary) {
        const int x = CellLeft(cell, boundary);
        for (int row = 0; row < kLayoutRows;) {
            if (!Occupied(row, boundary - 1) && !Occupied(row, boundary)) {
                ++row;
                continue;
            }
            const int first = row;
            while (row < kLayoutRows && (Occupied(row, boundary - 1) || Occupied(row, boundary))) ++row;
            segments.push_back({{x, CellTop(cell, first)}, {x, CellTop(cell, row)}});
        }
    }
    return segments;
}

}  // namespace rtx
