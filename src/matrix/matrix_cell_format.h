#pragma once
// The texts of the grid's cells and of the TeX exports. A cell text is at
// most 20 characters: a value whose fixed form would be longer (or that a
// whole-number cell cannot hold as a 32-bit integer) is shown in exponent
// form instead.

#include <cstddef>
#include <string>

#include "matrix/matrix_store.h"

namespace rtx {

inline constexpr std::size_t kMatrixCellChars = 20;

// The value by the DisplayFormat code: 1..8 fixed with 2, 3, 4, 5, 6, 8, 10,
// 12 decimals in 20 characters, 9 "%15.13E", 10 the whole number in 20
// characters. Codes outside 1..10 count as the default.
std::string FormatMatrixValue(double value, int code);

// Cell (column, row) of the grid by the store's cellFormat; 20 blanks
// outside the grid (column above 10, row above 9).
std::string FormatMatrixCell(const MatrixStore& store, int column, int row);

// A cell text without its blanks, as the TeX exports write it.
std::string StrippedMatrixCell(const MatrixStore& store, int column, int row);

}  // namespace rtx
