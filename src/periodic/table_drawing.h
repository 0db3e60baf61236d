#pragma once
// The picture of the periodic table as geometry: the coloured blocks in the
// order they are filled, where each symbol is written and in what size, and
// the grid lines. The window turns these into painter calls.

#include <cstdint>
#include <vector>

#include "periodic/table_layout.h"

namespace rtx {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kTableBackground{255, 255, 255};

// A rectangle of cells filled with one colour.
struct TableBlock {
    Rgb colour;
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

// Alkali and alkaline earth metals, hydrogen and the non-metals, halogens,
// main-group metals, transition metals, lanthanoids and actinoids; the noble
// gases stay on the white background.
const std::vector<TableBlock>& TableBlocks();

// The colour of the block the cell belongs to; the background for cells of
// no block.
Rgb CellColour(int row, int column);

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;
};
PixelRect BlockRect(const CellSize& cell, const TableBlock& block);

// Symbols are written only into a window big enough to read them.
bool SymbolsLegible(std::int16_t width, std::int16_t height);
// The pixel height of the symbols' bold font.
int SymbolFontHeight(const CellSize& cell);

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
// The top left corner of the symbol text in its cell.
PixelPoint SymbolOrigin(const CellSize& cell, int row, int column);

struct Segment {
    PixelPoint from;
    PixelPoint to;
    friend bool operator==(const Segment&, const Segment&) = default;
};
// The outline of the table's shape and the lines between its cells, each
// straight line once: horizontal lines row boundary by row boundary, then
// vertical lines column boundary by column boundary.
std::vector<Segment> GridSegments(const CellSize& cell);

}  // namespace rtx
