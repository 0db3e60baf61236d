#include "matrix/matrix_cursor.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

MatrixCursor CursorFor(int clientWidth) {
    MatrixCursor cursor;
    ResizeGrid(cursor, clientWidth);
    return cursor;
}

TEST(MatrixCursorTest, VisibleColumnsAtLeastOne) {
    EXPECT_EQ(VisibleColumns(964), 5);  // the window on a 1024 pixel screen
    EXPECT_EQ(VisibleColumns(100), 1);
    EXPECT_EQ(VisibleColumns(0), 1);
    EXPECT_EQ(VisibleColumns(3000), 16);
}

TEST(MatrixCursorTest, EndShowsTheLastColumnsButNeverBeforeColumnOne) {
    MatrixCursor narrow = CursorFor(964);
    GoToRightHandSide(narrow);
    EXPECT_EQ(narrow.cursorColumn, 10);
    EXPECT_EQ(narrow.firstColumn, 6);

    MatrixCursor wide = CursorFor(3000);
    GoToRightHandSide(wide);
    EXPECT_EQ(wide.firstColumn, 1);
    ScrollToColumn(wide, 7);
    EXPECT_EQ(wide.firstColumn, 1);
    EXPECT_EQ(wide.cursorColumn, 7);
}

TEST(MatrixCursorTest, ArrowsStopAtTheEdgesAndTheViewFollows) {
    MatrixCursor cursor = CursorFor(964);
    for (int i = 0; i < 12; ++i) MoveDown(cursor);
    EXPECT_EQ(cursor.cursorRow, 9);
    for (int i = 0; i < 5; ++i) MoveRight(cursor);
    EXPECT_EQ(cursor.cursorColumn, 6);
    EXPECT_EQ(cursor.firstColumn, 2);
    for (int i = 0; i < 12; ++i) MoveRight(cursor);
    EXPECT_EQ(cursor.cursorColumn, 10);
    EXPECT_EQ(cursor.firstColumn, 6);
    for (int i = 0; i < 5; ++i) MoveLeft(cursor);
    EXPECT_EQ(cursor.firstColumn, 5);
    PageUp(cursor);
    EXPECT_EQ(cursor.cursorRow, 1);
    MoveUp(cursor);
    EXPECT_EQ(cursor.cursorRow, 1);
    PageDown(cursor);
    EXPECT_EQ(cursor.cursorRow, 9);
    ResetCursor(cursor);
    EXPECT_EQ(cursor.cursorColumn, 1);
    EXPECT_EQ(cursor.firstColumn, 1);
}

TEST(MatrixCursorTest, ClicksPickTheCell) {
    MatrixCursor cursor = CursorFor(964);
    EXPECT_FALSE(ClickCell(cursor, 40, 100));
    EXPECT_FALSE(ClickCell(cursor, 100, 60));
    ASSERT_TRUE(ClickCell(cursor, 50 + 175 + 10, 46 + 3 * 20 + 5));
    EXPECT_EQ(cursor.cursorColumn, 2);
    EXPECT_EQ(cursor.cursorRow, 3);
    ASSERT_TRUE(ClickCell(cursor, 50 + 5 * 175 + 10, 400));  // the column cut off at the right edge
    EXPECT_EQ(cursor.cursorColumn, 6);
    EXPECT_EQ(cursor.cursorRow, 9);
    EXPECT_EQ(cursor.firstColumn, 2);
}

}  // namespace
}  // namespace rtx
