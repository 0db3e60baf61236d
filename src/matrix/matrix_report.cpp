#include "matrix/matrix_report.h"

#include <algorithm>

#include "matrix/matrix_extent.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

std::string Row(const MatrixCells& cells, int row, int columns) {
    std::string line = std::to_string(row);
    for (int column = 1; column <= columns; ++column) line += " " + ExactNumber(cells[row][column]);
    return line;
}

}  // namespace

std::vector<std::string> MatrixReport(const MatrixStore& store) {
    std::vector<std::string> lines = {"rows " + std::to_string(store.matrixRows) + " columns " +
                                      std::to_string(store.matrixColumns) + " format " +
                                      std::to_string(store.cellFormat)};
    const int columns = std::min<int>(store.matrixColumns, kMatrixSize);
    for (int row = 1; row <= std::min<int>(store.matrixRows, kMatrixSize); ++row)
        lines.push_back(Row(store.matrixA, row, columns) + " | " + ExactNumber(store.rhs[row]));
    const MatrixExtentSize b = MatrixExtent(store.matrixB);
    for (int row = 1; row <= b.rows; ++row) lines.push_back("B " + Row(store.matrixB, row, b.columns));
    return lines;
}

}  // namespace rtx
