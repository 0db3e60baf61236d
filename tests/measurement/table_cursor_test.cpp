#include "measurement/table_cursor.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

TableWindowState At(int top, int current, int visible = 10) {
    TableWindowState window;
    window.topRow = static_cast<std::int16_t>(top);
    window.currentRow = static_cast<std::int16_t>(current);
    window.visibleRows = static_cast<std::int16_t>(visible);
    return window;
}

TEST(VisibleRowsFor, CountsWholeGridLines) {
    EXPECT_EQ(VisibleRowsFor(46 + 20 * 12 + 19), 12);
    EXPECT_EQ(VisibleRowsFor(30), 1);
}

TEST(RowMoves, ScrollOneLineAtTheEdgesOfTheGridAndStopAtTheTableEnds) {
    struct Case {
        const char* name;
        CursorChange (*move)(TableWindowState&);
        TableWindowState before;
        CursorChange change;
        int top;
        int current;
    };
    const Case cases[] = {
        {"down inside", MoveRowDown, At(1, 3), CursorChange::Highlight, 1, 4},
        {"down past the last line", MoveRowDown, At(1, 10), CursorChange::ScrolledUp, 2, 11},
        {"down at 500", MoveRowDown, At(495, 500), CursorChange::None, 495, 500},
        {"up inside", MoveRowUp, At(5, 7), CursorChange::Highlight, 5, 6},
        {"up past the first line", MoveRowUp, At(5, 5), CursorChange::ScrolledDown, 4, 4},
        {"up at 1", MoveRowUp, At(1, 1), CursorChange::None, 1, 1},
        {"page up", PageUp, At(25, 30), CursorChange::Repaint, 15, 15},
        {"page up not below 1", PageUp, At(4, 8), CursorChange::Repaint, 1, 1},
        {"page up at the top", PageUp, At(1, 5), CursorChange::Repaint, 1, 1},
        {"page up on row 1", PageUp, At(1, 1), CursorChange::None, 1, 1},
        {"page down", PageDown, At(1, 4), CursorChange::Repaint, 11, 11},
        {"page down not above 500", PageDown, At(495, 497), CursorChange::Repaint, 500, 500},
        {"home", GoToFirstRow, At(40, 45), CursorChange::Repaint, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableWindowState window = c.before;
        EXPECT_EQ(c.move(window), c.change);
        EXPECT_EQ(window.topRow, c.top);
        EXPECT_EQ(window.currentRow, c.current);
    }
}

TEST(GoToLastRow, GoesToRowOneOfAnEmptyTable) {
    TableWindowState window = At(3, 4);
    GoToLastRow(window, 0);
    EXPECT_EQ(window.currentRow, 1);
    GoToLastRow(window, 37);
    EXPECT_EQ(window.topRow, 37);
    EXPECT_EQ(window.currentRow, 37);
}

TEST(ClickCell, PicksTheRowAndColumnUnderThePointer) {
    TableWindowState window = At(498, 498);
    EXPECT_EQ(ClickCell(window, {230, 46 + 20 * 4 + 3}, 410, 400), CursorChange::Highlight);
    EXPECT_EQ(window.currentRow, 502);  // below the table's end, shown as "---"
    EXPECT_EQ(window.currentColumn, Column::Y);
    EXPECT_EQ(ClickCell(window, {224, 50}, 410, 400), CursorChange::Highlight);
    EXPECT_EQ(window.currentRow, 498);
    EXPECT_EQ(window.currentColumn, Column::X);
    EXPECT_EQ(ClickCell(window, {50, 100}, 410, 400), CursorChange::None);  // the row numbers
    EXPECT_EQ(ClickCell(window, {100, 46}, 410, 400), CursorChange::None);  // the line above the grid
    EXPECT_EQ(ClickCell(window, {100, 400}, 410, 400), CursorChange::None);
    EXPECT_EQ(window.currentRow, 498);
}

}  // namespace
}  // namespace rtx
