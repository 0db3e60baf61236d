#include "periodic/table_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "periodic/table_drawing.h"

namespace rtx {
namespace {

// A client area of 920 x 530 gives cells of 50 x 50 pixels.
constexpr CellSize kCell{50, 50};

int CellX(int column) { return kTableLeft + column * kCell.a; }
int CellY(int row) { return kTableTop + row * kCell.b; }

TEST(TableLayoutTest, RowsHoldTheElementsInTheirCells) {
    const struct {
        int row, column, z;
    } cases[] = {
        {0, 0, 1},  {0, 1, 0},  {0, 17, 2},  {1, 2, 0},  {1, 12, 5},  {2, 17, 18},  {3, 0, 19}, {4, 17, 54},
        {5, 2, 57}, {5, 3, 72}, {5, 17, 86}, {6, 2, 89}, {6, 3, 104}, {6, 4, 105},  {6, 5, 0},  {7, 5, 0},
        {8, 1, 0},  {8, 2, 58}, {8, 15, 71}, {8, 16, 0}, {9, 2, 90},  {9, 15, 103}, {9, 17, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TableLayout[c.row][c.column], c.z) << c.row << "/" << c.column;
    // Every element 1..105 sits in exactly one cell.
    std::array<int, 106> seen{};
    for (const auto& row : TableLayout)
        for (std::uint8_t z : row) ++seen[z];
    for (int z = 1; z <= 105; ++z) EXPECT_EQ(seen[static_cast<std::size_t>(z)], 1) << z;
}

TEST(TableLayoutTest, CellSizeFollowsTheClientArea) {
    EXPECT_EQ(CellSizeFor(920, 530).a, 50);
    EXPECT_EQ(CellSizeFor(920, 530).b, 50);
    EXPECT_EQ(CellSizeFor(37, 39).a, 0);  // 17 / 18
    EXPECT_EQ(CellSizeFor(37, 39).b, 0);  // 9 / 10
    EXPECT_LT(CellSizeFor(0, 0).a, 0);
}

TEST(TableLayoutTest, ClickMapsToTheElementOfItsCell) {
    const struct {
        const char* name;
        int x, y, z;
    } cases[] = {
        {"hydrogen, top left corner", CellX(0), CellY(0), 1},
        {"hydrogen, bottom right corner", CellX(1) - 1, CellY(1) - 1, 1},
        {"right of hydrogen: empty", CellX(1), CellY(0), 0},
        {"helium, last pixel of the table's width", CellX(18) - 1, CellY(0), 2},
        {"lanthanum", CellX(2) + 25, CellY(5) + 25, 57},
        {"cerium", CellX(2), CellY(8), 58},
        {"separating row 7", CellX(5), CellY(7) + 10, 0},
        {"row 8, column 0", CellX(0) + 1, CellY(8) + 1, 0},
        {"row 8, column 1", CellX(1) + 1, CellY(8) + 1, 0},
        {"row 9, column 16", CellX(16) + 1, CellY(9) + 1, 0},
        {"row 9, column 17", CellX(17) + 1, CellY(9) + 1, 0},
        {"lawrencium, bottom right corner of the table", CellX(16) - 1, CellY(10) - 1, 103},
        {"left of the table", CellX(0) - 1, CellY(0), 0},
        {"above the table", CellX(0), CellY(0) - 1, 0},
        {"right of the table", CellX(18), CellY(3), 0},
        {"below the table", CellX(3), CellY(10), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ElementAt(kCell, c.x, c.y), c.z) << c.name;
}

TEST(TableLayoutTest, CellsWithoutSizeTakeNoClicks) {
    for (CellSize cell : {CellSize{0, 50}, CellSize{50, 0}, CellSizeFor(5, 5), CellSizeFor(-300, 400)}) {
        for (int x : {0, 10, 11, 100, 5000})
            for (int y : {0, 20, 21, 100, 5000})
                EXPECT_EQ(ElementAt(cell, x, y), 0) << cell.a << "x" << cell.b;
    }
}

TEST(TableDrawingTest, BlocksHaveTheirColours) {
    const struct {
        const char* name;
        int row, column;
        Rgb colour;
    } cases[] = {
        {"hydrogen", 0, 0, {0, 255, 0}},
        {"helium", 0, 17, {255, 255, 255}},
        {"lithium", 1, 0, {255, 0, 255}},
        {"francium", 6, 0, {255, 0, 255}},
        {"radium", 6, 1, {0, 255, 255}},
        {"boron", 1, 12, {0, 255, 0}},
        {"aluminium", 2, 12, {191, 191, 191}},
        {"sulfur", 2, 15, {0, 255, 0}},
        {"tellurium", 4, 15, {0, 255, 0}},
        {"polonium", 5, 15, {191, 191, 191}},
        {"astatine", 5, 16, {255, 255, 0}},
        {"radon", 5, 17, {255, 255, 255}},
        {"iron", 3, 7, {255, 0, 0}},
        {"lanthanum", 5, 2, {255, 0, 0}},
        {"element 105", 6, 4, {255, 0, 0}},
        {"cerium", 8, 2, {127, 127, 127}},
        {"lawrencium", 9, 15, {127, 127, 127}},
        {"empty cell beside hydrogen", 0, 1, {255, 255, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(CellColour(c.row, c.column), c.colour) << c.name;
}

TEST(TableDrawingTest, BlockRectanglesCoverTheirCells) {
    const TableBlock& transitionMetals = TableBlocks()[12];
    ASSERT_EQ(transitionMetals.colour, (Rgb{255, 0, 0}));
    const PixelRect rect = BlockRect(kCell, transitionMetals);
    EXPECT_EQ(rect.left, CellX(2));
    EXPECT_EQ(rect.top, CellY(3));
    EXPECT_EQ(rect.right, CellX(12));
    EXPECT_EQ(rect.bottom, CellY(6));
}

TEST(TableDrawingTest, SymbolsNeedAWindowOfLegibleSize) {
    EXPECT_FALSE(SymbolsLegible(359, 500));
    EXPECT_FALSE(SymbolsLegible(500, 199));
    EXPECT_TRUE(SymbolsLegible(360, 200));
    EXPECT_EQ(SymbolFontHeight({40, 30}), 15);  // half the height
    EXPECT_EQ(SymbolFontHeight({30, 40}), 15);  // half the width when the cell is taller
    EXPECT_EQ(SymbolOrigin({40, 30}, 2, 3).x, 10 + 3 * 40 + 10);
    EXPECT_EQ(SymbolOrigin({40, 30}, 2, 3).y, 20 + 2 * 30 + 10);
    EXPECT_EQ(SymbolOrigin({40, 30}, 2, 0).x, 10 + 7);  // the first column indents by b / 4
}

// Every edge of an occupied cell lies on a segment, and every segment runs
// along occupied cells only.
TEST(TableDrawingTest, GridOutlinesEveryCellAndNothingElse) {
    const std::vector<Segment> segments = GridSegments(kCell);
    const auto covered = [&](PixelPoint from, PixelPoint to) {
        return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
            if (from.y == to.y)
                return s.from.y == from.y && s.to.y == from.y && s.from.x <= from.x && s.to.x >= to.x;
            return s.from.x == from.x && s.to.x == from.x && s.from.y <= from.y && s.to.y >= to.y;
        });
    };
    for (int row = 0; row < kLayoutRows; ++row) {
        for (int column = 0; column < kLayoutColumns; ++column) {
            const bool occupied = TableLayout[row][column] != 0;
            const PixelPoint topLeft{CellX(column), CellY(row)}, topRight{CellX(column + 1), CellY(row)};
            const PixelPoint bottomLeft{CellX(column), CellY(row + 1)};
            const PixelPoint bottomRight{CellX(column + 1), CellY(row + 1)};
            if (occupied) {
                EXPECT_TRUE(covered(topLeft, topRight) && covered(bottomLeft, bottomRight) &&
                            covered(topLeft, bottomLeft) && covered(topRight, bottomRight))
                    << row << "/" << column;
            }
        }
    }
    // No line crosses the separating row 7 or the empty middle of rows 0 to 2.
    for (const Segment& s : segments) {
        if (s.from.x == s.to.x) {
            EXPECT_FALSE(s.from.y < CellY(8) && s.to.y > CellY(7)) << s.from.x;
        } else {
            EXPECT_FALSE(s.from.y == CellY(0) && s.from.x < CellX(3) && s.to.x > CellX(2));
        }
    }
    // The line between rows 3 and 4 runs across the table in one piece.
    EXPECT_EQ(
        std::count(segments.begin(), segments.end(), Segment{{CellX(0), CellY(4)}, {CellX(18), CellY(4)}}),
        1);
}

}  // namespace
}  // namespace rtx
