#include "measurement/cell_format.h"

#include <gtest/gtest.h>

#include <string>

namespace rtx {
namespace {

std::string Trimmed(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

struct FormatCase {
    const char* name;
    double value;
    DisplayFormat format;
    const char* text;  // without the leading blanks
};

TEST(FormatCellValue, EveryCodeRightAlignedInTwentyCharacters) {
    const FormatCase cases[] = {
        {"code 1", 1.237, DisplayFormat::Fixed2, "1.24"},
        {"code 2", -1.2345, DisplayFormat::Fixed3, "-1.234"},
        {"code 3", 2.5, DisplayFormat::Fixed4, "2.5000"},
        {"code 4", 1.0 / 3.0, DisplayFormat::Fixed5, "0.33333"},
        {"code 5", 1.0 / 3.0, DisplayFormat::Fixed6, "0.333333"},
        {"code 6", 1.0 / 3.0, DisplayFormat::Fixed8, "0.33333333"},
        {"code 7", 1.0 / 3.0, DisplayFormat::Fixed10, "0.3333333333"},
        {"code 8", 1.0 / 3.0, DisplayFormat::Fixed12, "0.333333333333"},
        {"code 9", 1234.5, DisplayFormat::Exponent, "1.23450000000000E+03"},
        {"code 10", 7.9, DisplayFormat::WholeNumber, "7"},
        {"code 10 truncates toward zero", -7.9, DisplayFormat::WholeNumber, "-7"},
        {"code 10 of a small negative is 0", -0.5, DisplayFormat::WholeNumber, "0"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = FormatCellValue(c.value, c.format);
        EXPECT_EQ(text.size(), 20u);
        EXPECT_EQ(Trimmed(text), c.text);
    }
}

TEST(FormatCellValue, TextsThatWouldOverflowTakeTheWidestFittingExponentForm) {
    const FormatCase cases[] = {
        {"negative in E form loses one decimal", -1234.5, DisplayFormat::Exponent, "-1.2345000000000E+03"},
        {"three exponent digits", -1e-300, DisplayFormat::Exponent, "-1.000000000000E-300"},
        {"fixed form of a huge number", 1e60, DisplayFormat::Fixed2, "1.00000000000000E+60"},
        {"twelve decimals of a large number", -123456789.0, DisplayFormat::Fixed12, "-1.2345678900000E+08"},
        {"whole number beyond 32 bits", 5e9, DisplayFormat::WholeNumber, "5000000000"},
        {"whole number of 20 digits", -9e18, DisplayFormat::WholeNumber, "-9000000000000000000"},
        {"whole number too long", 1e25, DisplayFormat::WholeNumber, "1.00000000000000E+25"},
        {"largest double", -1.7976931348623157e308, DisplayFormat::WholeNumber, "-1.797693134862E+308"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = FormatCellValue(c.value, c.format);
        EXPECT_EQ(text.size(), 20u);
        EXPECT_EQ(Trimmed(text), c.text);
    }
}

TEST(FormatCell, RowsBeyondTheCountAndOutsideTheTableAreBlank) {
    MeasurementTable table;
    table.x[1] = 1.5;
    table.y[1] = 2.0;
    table.x[2] = 9.0;  // beyond count: never shown
    table.count = 1;
    table.yFormat = DisplayFormat::WholeNumber;
    EXPECT_EQ(Trimmed(FormatCell(table, 1, Column::X)), "1.50");
    EXPECT_EQ(Trimmed(FormatCell(table, 1, Column::Y)), "2");
    const std::string blank(20, ' ');
    EXPECT_EQ(FormatCell(table, 2, Column::X), blank);
    EXPECT_EQ(FormatCell(table, 0, Column::X), blank);
    table.count = kMaxMeasuredRows;
    EXPECT_EQ(FormatCell(table, 501, Column::X), blank);
}

}  // namespace
}  // namespace rtx
