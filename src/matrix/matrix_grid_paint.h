#pragma once
// The matrix window's client area: the input line, the grid with its
// column and row numbers, the cells of the shown block and the inverted
// current cell.

#include <string_view>

#include "matrix/matrix_cursor.h"
#include "matrix/matrix_store.h"
#include "platform/ui/painter.h"

namespace rtx {

inline constexpr ui::Colour kMatrixNumberColour{255, 0, 0};
inline constexpr ui::Colour kMatrixCellColour{0, 0, 0x60};

void PaintMatrixGrid(ui::Painter& painter, const MatrixStore& store, const MatrixCursor& cursor,
                     std::string_view editLine);

}  // namespace rtx
