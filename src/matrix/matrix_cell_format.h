#pragma once
// The texts of the grid's cells and of the TeX exports: the table window's
// cell texts, but with the matrix's own exponent form. A cell text is at
// most 20 characters; a value whose form would be longer is shown in the
// exponent form that fits.

#include <cstddef>
#include <string>

#include "matrix/matrix_store.h"

namespace rtx {

inline constexpr std::size_t kMatrixCellChars = 20;

// The value by the DisplayFormat code: 1..8 and 10 as the table window
// shows them, 9 "%15.13E". Codes outside 1..10 count as the default.
std::string FormatMatrixValue(double value, int code);

// Cell (column, row) of the grid by the store's cellFormat; 20 blanks
// outside the grid (column above 10, row above 9).
std::string FormatMatrixCell(const MatrixStore& store, int column, int row);

// A cell text without its blanks, as the TeX exports write it.
std::string StrippedMatrixCell(const MatrixStore& store, int column, int row);

}  // namespace rtx
