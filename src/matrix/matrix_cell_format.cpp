#include "matrix/matrix_cell_format.h"

#include "matrix/matrix_extent.h"
#include "measurement/cell_format.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kExponentCode = 9;

}  // namespace

std::string FormatMatrixValue(double value, int code) {
    if (code < 1 || code > kDisplayFormatCount) code = kDefaultCellFormat;
    if (code != kExponentCode) return FormatCellValue(value, DisplayFormatFromCode(code));
    // The matrix has its own exponent form; a text it would make longer than
    // the cell takes the table's exponent form that fits.
    const std::string text = Format("%15.13E", value);
    return text.size() > kMatrixCellChars ? FormatCellValue(value, DisplayFormat::Exponent) : text;
}

std::string FormatMatrixCell(const MatrixStore& store, int column, int row) {
    if (column < 1 || column > kRhsColumn || row < 1 || row > kMatrixSize)
        return std::string(kMatrixCellChars, ' ');
    return FormatMatrixValue(GridCell(store, row, column), store.cellFormat);
}

std::string StrippedMatrixCell(const MatrixStore& store, int column, int row) {
    std::string text = FormatMatrixCell(store, column, row);
    RemoveBlanks(text);
    return text;
}

}  // namespace rtx
