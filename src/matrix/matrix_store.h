#pragma once
// The matrices of the matrix window: the linear system A·x = b and a second
// matrix B, with the block of the grid that is shown. Rows and columns count
// from 1; index 0 is never used. Data only.

#include <array>
#include <cstdint>

namespace rtx {

inline constexpr int kMatrixSize = 9;  // rows and columns of A and B
inline constexpr int kRhsColumn = 10;  // the grid shows b as column 10
inline constexpr std::uint8_t kDefaultCellFormat = 3;

using MatrixCells = std::array<std::array<double, kMatrixSize + 1>, kMatrixSize + 1>;  // [row][column]
using ColumnVector = std::array<double, kMatrixSize + 1>;

struct MatrixStore {
    MatrixCells matrixA{};
    ColumnVector rhs{};  // b_1..b_9
    MatrixCells matrixB{};
    ColumnVector matrixBRhs{};                     // B's column 10: receives b when A is copied to B
    std::uint8_t matrixRows = 1;                   // rows shown and edited, 1..9
    std::uint8_t matrixColumns = 0;                // columns shown, 0..10 (10: b is shown)
    std::uint8_t cellFormat = kDefaultCellFormat;  // DisplayFormat code 1..10 of every cell
    ColumnVector solution{};                       // x_1..x_9 of the last solved system
};

}  // namespace rtx
