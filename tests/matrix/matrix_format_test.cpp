#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "matrix/matrix_cell_format.h"
#include "matrix/matrix_result_format.h"

namespace rtx {
namespace {

struct CellCase {
    double value;
    int code;
    const char* text;
};

TEST(FormatMatrixValueTest, ByCodeWithinTwentyCharacters) {
    const CellCase cases[] = {
        {1.23456, 1, "                1.23"},       {1.23456, 3, "              1.2346"},
        {-2.5, 8, "     -2.500000000000"},          {0.1, 9, "1.0000000000000E-01"},
        {-7.9, 10, "                  -7"},         {0.0, 3, "              0.0000"},
        {1e300, 3, "1.0000000000000E+300"},          {-1e300, 9, "-1.000000000000E+300"},
        {123456789.0, 8, "1.23456789000000E+08"},     {3e9, 10, "3000000000"},
        {2147483647.9, 10, "          2147483647"}, {std::numeric_limits<double>::quiet_NaN(), 10, "nan"},
        {1.5, 0, "              1.5000"},
    };
    for (const CellCase& c : cases) {
        const std::string text = FormatMatrixValue(c.value, c.code);
        EXPECT_LE(text.size(), kMatrixCellChars) << c.value << " code " << c.code;
        std::string trimmed = text.substr(text.find_first_not_of(' '));
        std::string expected = std::string(c.text).substr(std::string(c.text).find_first_not_of(' '));
        EXPECT_EQ(trimmed, expected) << c.value << " code " << c.code;
    }
}

TEST(FormatMatrixValueTest, FixedFormsKeepTheirField) {
    EXPECT_EQ(FormatMatrixValue(1.23456, 1), "                1.23");
    EXPECT_EQ(FormatMatrixValue(-7.9, 10), "                  -7");
}

TEST(FormatMatrixCellTest, BlanksOutsideTheGridAndBInColumnTen) {
    MatrixStore store;
    store.matrixA[2][3] = 1.5;
    store.rhs[2] = -4;
    store.cellFormat = 1;
    EXPECT_EQ(FormatMatrixCell(store, 3, 2), "                1.50");
    EXPECT_EQ(FormatMatrixCell(store, 10, 2), "               -4.00");
    EXPECT_EQ(FormatMatrixCell(store, 11, 2), std::string(20, ' '));
    EXPECT_EQ(FormatMatrixCell(store, 3, 10), std::string(20, ' '));
    EXPECT_EQ(StrippedMatrixCell(store, 10, 2), "-4.00");
}

TEST(FormatMatrixResultTest, ByMagnitudeWithoutBlanks) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {0.8, "0.800000000000"},
        {0.00390625, "3.906250000000000000E-03"},
        {-0.00390625, "-3.906250000000000000E-03"},
        {999999.5, "999999.500000000000"},
        {1234567.25, "1234567.2500000"},
        {9999999999999.0, "9999999999999.0000000"},
        {-1e13, "-1.000000000000000000E+13"},
        {0x1p1000, "1.071508607186267321E+301"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMatrixResult(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace rtx
