#include "matrix/matrix_cursor.h"

#include <algorithm>

namespace rtx {

namespace {

// The view as far left as the last columns allow, but from column 1 at most
// however wide the window is.
int LastFirstColumn(const MatrixCursor& cursor) {
    return std::max(1, kGridColumns + 1 - cursor.visibleColumns);
}

void KeepCursorInView(MatrixCursor& cursor) {
    if (cursor.cursorColumn < cursor.firstColumn) cursor.firstColumn = cursor.cursorColumn;
    if (cursor.cursorColumn >= cursor.firstColumn + cursor.visibleColumns)
        cursor.firstColumn = cursor.cursorColumn - cursor.visibleColumns + 1;
    cursor.firstColumn = std::clamp(cursor.firstColumn, 1, LastFirstColumn(cursor));
}

}  // namespace

int VisibleColumns(int clientWidth) { return std::max(1, (clientWidth - kGridLeft) / kColumnWidth); }

void ResizeGrid(MatrixCursor& cursor, int clientWidth) {
    cursor.visibleColumns = VisibleColumns(clientWidth);
    KeepCursorInView(cursor);
}

void ResetCursor(MatrixCursor& cursor) {
    cursor.cursorRow = 1;
    cursor.cursorColumn = 1;
    cursor.firstColumn = 1;
}

void MoveDown(MatrixCursor& cursor) { cursor.cursorRow = std::min(cursor.cursorRow + 1, kGridRows); }

void MoveUp(MatrixCursor& cursor) { cursor.cursorRow = std::max(cursor.cursorRow - 1, 1); }

void MoveLeft(MatrixCursor& cursor) {
    cursor.cursorColumn = std::max(cursor.cursorColumn - 1, 1);
    KeepCursorInView(cursor);
}

void MoveRight(MatrixCursor& cursor) {
    cursor.cursorColumn = std::min(cursor.cursorColumn + 1, kGridColumns);
    KeepCursorInView(cursor);
}

void GoToRightHandSide(MatrixCursor& cursor) {
    cursor.cursorColumn = kGridColumns;
    cursor.firstColumn = LastFirstColumn(cursor);
}

void PageUp(MatrixCursor& cursor) { cursor.cursorRow = 1; }

void PageDown(MatrixCursor& cursor) { cursor.cursorRow = kGridRows; }

bool ClickCell(MatrixCursor& cursor, int x, int y) {
    if (x <= kGridLeft || y <= kGridTop + kRowHeight) return false;
    cursor.cursorColumn = std::min((x - kGridLeft) / kColumnWidth + cursor.firstColumn, kGridColumns);
    cursor.cursorRow = std::min((y - kGridTop) / kRowHeight, kGridRows);
    KeepCursorInView(cursor);
    return true;
}

void ScrollToColumn(MatrixCursor& cursor, int p) {
    const int column = std::clamp(p, 1, kGridColumns);
    cursor.firstColumn = std::min(column, LastFirstColumn(cursor));
    cursor.cursorColumn = column;
}

}  // namespace rtx
