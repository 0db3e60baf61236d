#pragma once
// TeX display formulas of A, of the system A·x = b and of its solution, with
// the cell texts of the grid (blanks removed). n is A's square extent.

#include <string>
#include <string_view>

#include "matrix/matrix_store.h"

namespace rtx {

inline constexpr std::size_t kTexNameChars = 19;  // the name of the unknowns

enum class TexBrackets { Parentheses, SquareBrackets };  // the matrix, the determinant

std::string TexMatrix(const MatrixStore& store, int n, TexBrackets brackets);
std::string TexSystem(const MatrixStore& store, int n, std::string_view name);
// x_1..x_n by the store's cell format.
std::string TexSolution(const MatrixStore& store, int n, const ColumnVector& x, std::string_view name);

}  // namespace rtx
