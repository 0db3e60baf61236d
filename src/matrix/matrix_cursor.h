#pragma once
// The current cell of the matrix grid and the columns in view: where each
// key, click and scroll of the window moves them. Columns 1..9 are A's,
// column 10 is b; rows 1..9.

namespace rtx {

inline constexpr int kGridLeft = 50;  // the row numbers take the pixels left of it
inline constexpr int kColumnWidth = 175;
inline constexpr int kGridTop = 46;
inline constexpr int kRowHeight = 20;
inline constexpr int kGridColumns = 10;  // nine of A and b
inline constexpr int kGridRows = 9;

struct MatrixCursor {
    int cursorRow = 1;
    int cursorColumn = 1;
    int firstColumn = 1;     // leftmost column shown
    int visibleColumns = 1;  // whole columns that fit the client area, at least 1
};

// (client width - 50) / 175, but at least one column.
int VisibleColumns(int clientWidth);
// A new client width; the cursor's column stays in view.
void ResizeGrid(MatrixCursor& cursor, int clientWidth);

// Cursor to A[1,1] and the view to column 1 (Home, and after a result).
void ResetCursor(MatrixCursor& cursor);

void MoveDown(MatrixCursor& cursor);  // stays on row 9
void MoveUp(MatrixCursor& cursor);    // stays on row 1
void MoveLeft(MatrixCursor& cursor);  // the view follows the cursor
void MoveRight(MatrixCursor& cursor);
// To b: the view shows the last columns, from column 1 at most.
void GoToRightHandSide(MatrixCursor& cursor);
void PageUp(MatrixCursor& cursor);    // row 1
void PageDown(MatrixCursor& cursor);  // row 9

// A click at client (x, y): false when it is outside the cells. A column
// right of the view brings the view one column further.
bool ClickCell(MatrixCursor& cursor, int x, int y);

// The scroll bar's thumb dragged to p (1..10).
void ScrollToColumn(MatrixCursor& cursor, int p);

}  // namespace rtx
