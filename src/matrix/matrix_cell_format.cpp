#include "matrix/matrix_cell_format.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "matrix/matrix_extent.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr std::array<int, 9> kDecimals = {0, 2, 3, 4, 5, 6, 8, 10, 12};  // codes 1..8
constexpr int kExponentCode = 9;
constexpr int kWholeNumberCode = 10;

// Within a 32-bit integer after truncation toward zero.
bool FitsWholeNumber(double value) { return value > -2147483649.0 && value < 2147483648.0; }

std::string ExponentFallback(double value) { return Format("%20.12E", value); }

}  // namespace

std::string FormatMatrixValue(double value, int code) {
    if (code < 1 || code > kWholeNumberCode) code = kDefaultCellFormat;
    std::string text;
    if (code == kExponentCode) {
        text = Format("%15.13E", value);
    } else if (code == kWholeNumberCode) {
        if (!FitsWholeNumber(value)) return ExponentFallback(value);
        text = Format("%20ld", static_cast<long>(static_cast<std::int32_t>(value)));
    } else {
        text = Format("%20.*f", kDecimals[static_cast<std::size_t>(code)], value);
    }
    return text.size() > kMatrixCellChars ? ExponentFallback(value) : text;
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
