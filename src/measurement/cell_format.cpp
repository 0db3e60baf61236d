#include "measurement/cell_format.h"

#include <cmath>

#include "text/text_routines.h"

namespace rtx {

namespace {

int Decimals(DisplayFormat format) {
    switch (format) {
        case DisplayFormat::Fixed2:
            return 2;
        case DisplayFormat::Fixed3:
            return 3;
        case DisplayFormat::Fixed4:
            return 4;
        case DisplayFormat::Fixed5:
            return 5;
        case DisplayFormat::Fixed6:
            return 6;
        case DisplayFormat::Fixed8:
            return 8;
        case DisplayFormat::Fixed10:
            return 10;
        case DisplayFormat::Fixed12:
            return 12;
        case DisplayFormat::Exponent:
            return 14;
        case DisplayFormat::WholeNumber:
            return 0;
    }
    return 2;
}

bool Fits(const std::string& text) { return text.size() <= static_cast<std::size_t>(kCellChars); }

// The E form with the most decimals (up to 14) that stays within the field.
std::string ExponentFitting(double value) {
    for (int decimals = 14; decimals > 0; --decimals) {
        std::string text = Format("%20.*E", decimals, value);
        if (Fits(text)) return text;
    }
    return Format("%20.0E", value);
}

std::string WholeNumber(double value) {
    // Adding 0 turns the -0 of a small negative value into 0.
    const std::string text = Format("%20.0f", std::trunc(value) + 0.0);
    return Fits(text) ? text : ExponentFitting(value);
}

}  // namespace

std::string FormatCellValue(double value, DisplayFormat format) {
    if (format == DisplayFormat::WholeNumber) return WholeNumber(value);
    const char* directive = format == DisplayFormat::Exponent ? "%20.*E" : "%20.*f";
    std::string text = Format(directive, Decimals(format), value);
    return Fits(text) ? text : ExponentFitting(value);
}

std::string FormatCell(const MeasurementTable& table, int row, Column column) {
    if (!IsTableRow(row) || row > table.count) return std::string(kCellChars, ' ');
    return FormatCellValue(Cell(table, column, row), ColumnFormat(table, column));
}

}  // namespace rtx
