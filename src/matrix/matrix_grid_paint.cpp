#include "matrix/matrix_grid_paint.h"

#include <algorithm>
#include <string>

#include "matrix/matrix_cell_format.h"

namespace rtx {

namespace {

constexpr int kGridBottom = kGridTop + kRowHeight * 10;  // ten rules, nine rows
constexpr int kRulesRight = 1975;                        // minus 175 per column scrolled away

int ColumnLeft(const MatrixCursor& cursor, int column) {
    return (column - cursor.firstColumn) * kColumnWidth + kGridLeft;
}

int RowTop(int row) { return kGridTop + kRowHeight * row; }

// The last column that is at least partly in view.
int LastColumnShown(const MatrixCursor& cursor) {
    return std::min(kGridColumns, cursor.firstColumn + cursor.visibleColumns);
}

void PaintRules(ui::Painter& painter, const MatrixCursor& cursor) {
    painter.SetPen({ui::kBlack, 1, ui::PenStyle::Solid});
    for (int k = cursor.firstColumn; k <= cursor.firstColumn + cursor.visibleColumns; ++k) {
        const int x = ColumnLeft(cursor, k);
        painter.DrawLine({x, kGridTop}, {x, kGridBottom});
    }
    const int right = kRulesRight - kColumnWidth * cursor.firstColumn;
    for (int k = 0; k <= 10; ++k) painter.DrawLine({0, RowTop(k)}, {right, RowTop(k)});
}

void PaintNumbers(ui::Painter& painter, const MatrixCursor& cursor) {
    painter.SetTextColour(kMatrixNumberColour);
    for (int k = cursor.firstColumn; k <= LastColumnShown(cursor) && k < kRhsColumn; ++k)
        painter.DrawText({ColumnLeft(cursor, k) + 85, 50}, std::string(1, static_cast<char>('0' + k)));
    if (LastColumnShown(cursor) == kRhsColumn)
        painter.DrawText({ColumnLeft(cursor, kRhsColumn) + 50, 50}, "--- b ---");
    for (int r = 1; r <= kGridRows; ++r)
        painter.DrawText({22, RowTop(r) + 4}, std::string(1, static_cast<char>('0' + r)));
}

void PaintCells(ui::Painter& painter, const MatrixStore& store, const MatrixCursor& cursor) {
    painter.SetTextColour(kMatrixCellColour);
    const int lastColumn = std::min<int>(LastColumnShown(cursor), store.matrixColumns);
    for (int k = cursor.firstColumn; k <= lastColumn; ++k)
        for (int r = 1; r <= store.matrixRows; ++r)
            painter.DrawText({ColumnLeft(cursor, k) + 6, RowTop(r) + 4}, FormatMatrixCell(store, k, r));
}

}  // namespace

void PaintMatrixGrid(ui::Painter& painter, const MatrixStore& store, const MatrixCursor& cursor,
                     std::string_view editLine) {
    painter.SetFont({"Courier New", 16, 8, ui::Weight::Bold, ui::Pitch::Fixed});
    painter.SetTextColour(ui::kBlack);
    painter.DrawText({10, 14}, "Eingabe :");
    painter.DrawText({84, 14}, editLine);
    PaintRules(painter, cursor);
    PaintNumbers(painter, cursor);
    PaintCells(painter, store, cursor);
    painter.InvertRectangle(
        {ColumnLeft(cursor, cursor.cursorColumn) + 2, RowTop(cursor.cursorRow) + 2, 172, 17});
}

}  // namespace rtx
