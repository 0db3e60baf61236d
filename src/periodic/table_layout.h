#pragma once
// Where each element sits in the drawn periodic table, how big a cell is in
// a client area of a given size, and which element a click hits.

#include <array>
#include <cstdint>

namespace rtx {

inline constexpr int kLayoutRows = 10;
inline constexpr int kLayoutColumns = 18;

// Atomic number per cell, 0 for an empty cell. Row 7 stays empty: it parts
// the main table (rows 0 to 6) from the lanthanoids and actinoids (8 and 9).
using TableLayoutGrid = std::array<std::array<std::uint8_t, kLayoutColumns>, kLayoutRows>;
extern const TableLayoutGrid TableLayout;

inline constexpr int kTableLeft = 10;
inline constexpr int kTableTop = 20;

// The size of one cell for a client area of width x height pixels.
struct CellSize {
    int a = 0;  // width
    int b = 0;  // height
};
CellSize CellSizeFor(std::int16_t width, std::int16_t height);

struct CellPosition {
    int column = 0;
    int row = 0;
};

// The cell under the point, when the point lies on the table and the cells
// have a size.
bool CellAt(const CellSize& cell, int x, int y, CellPosition& position);

// The atomic number of the element under the point; 0 for an empty cell, a
// point beside the table or cells without size.
std::uint8_t ElementAt(const CellSize& cell, int x, int y);

}  // namespace rtx
