#include "measurement/measurement_export.h"

#include <gtest/gtest.h>

#include <string>

namespace rtx {
namespace {

// X 2.5, 7.25 with code 1; Y 7.25, -1 with code 2.
MeasurementTable TwoRows(bool hasY) {
    MeasurementTable table;
    table.count = 2;
    table.hasY = hasY;
    table.x[1] = 2.5;
    table.y[1] = 7.25;
    table.x[2] = -1.0 / 3.0;
    table.y[2] = -1;
    table.xFormat = DisplayFormat::Fixed2;
    table.yFormat = DisplayFormat::Fixed3;
    return table;
}

TEST(ExportText, StandardFormatKeepsSeventeenDigitsAndWritesYAlways) {
    MeasurementTable table = TwoRows(false);
    table.x[1] = 1.2345;
    EXPECT_EQ(StandardFileText(table),
              "1.2344999999999999E+00\r\n7.2500000000000000E+00\r\n"
              "-3.3333333333333331E-01\r\n-1.0000000000000000E+00\r\n");
}

TEST(ExportText, DelimitedSemicolonAndPlainText) {
    EXPECT_EQ(CommaFileText(TwoRows(true)), "2.50,7.250\r\n-0.33,-1.000\r\n");
    EXPECT_EQ(CommaFileText(TwoRows(false)), "2.50\r\n-0.33\r\n");
    EXPECT_EQ(SemicolonFileText(TwoRows(true)), "2,50;7,250\r\n-0,33;-1,000\r\n");
    EXPECT_EQ(SemicolonFileText(TwoRows(false)), "2,50\r\n-0,33\r\n");
    EXPECT_EQ(PlainTextFileText(TwoRows(true)),
              "                2.50               7.250\r\n"
              "               -0.33              -1.000\r\n");
    EXPECT_EQ(PlainTextFileText(TwoRows(false)), "                2.50\r\n               -0.33\r\n");
}

TEST(ExportText, DifWritesBothColumnsAlsoWithoutY) {
    EXPECT_EQ(DifFileText(TwoRows(false)),
              "TABLE\r\n0,1\r\n\"RKW\"\r\nVECTORS\r\n0,2\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\nDATA\r\n0,0\r\n"
              "\"\"\r\n-1,0\r\n"
              "BOT\r\n0,2,50\r\nV\r\n0,7,250\r\nV\r\n-1,0\r\n"
              "BOT\r\n0,-0,33\r\nV\r\n0,-1,000\r\nV\r\n-1,0\r\n"
              "EOD\r\n");
}

TEST(ExportText, SylkHeaderPicturesAndCells) {
    const std::string text = SylkFileText(TwoRows(false));
    const std::string start =
        "ID;PWXL;N;E\r\nP;PGeneral\r\nP;P0\r\nP;P0.00\r\nP;P#,##0\r\nP;P#,##0.00\r\n"
        "P;P#,##0\\ _D_M;;\\-#,##0\\ _D_M\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("\r\nP;P#,##0\\ \"$\";;\\-#,##0\\ \"$\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nP;P0.00%%\r\n"), std::string::npos);
    const std::string tail =
        "P;P0.0000000000000000E+00\r\n"
        "P;P0.000\r\n"
        "F;P0;DG0G10;M255\r\n"
        "B;Y2;X2;D0 0 1 1\r\n"
        "O;L;D;V0;K47;G100 0.001\r\nF;W1 1 19\r\nF;W2 2 21\r\nF;W3 256 11\r\n"
        "F;P37;FF16G;Y1;X1\r\nC;K2.50\r\nF;P37;FF16G;X2\r\nC;K7.250\r\n"
        "F;P37;FF16G;Y2;X1\r\nC;K-0.33\r\nF;P37;FF16G;X2\r\nC;K-1.000\r\n"
        "E\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 1 + 37 + 1 + 1 + 1 + 4 + 2 * 4 + 1);
}

TEST(ExportText, SylkValuePictureFollowsTheLargerFormat) {
    const std::pair<DisplayFormat, const char*> cases[] = {
        {DisplayFormat::Fixed2, "P;P0.00\r\n"},
        {DisplayFormat::Fixed12, "P;P0.000000000000\r\n"},
        {DisplayFormat::Exponent, "P;P0.000000000000E+00\r\n"},
        {DisplayFormat::WholeNumber, "P;P0\r\n"},
    };
    for (const auto& [format, picture] : cases) {
        MeasurementTable table = TwoRows(true);
        table.xFormat = format;
        table.yFormat = DisplayFormat::Fixed2;
        const std::string text = SylkFileText(table);
        const std::string after36 = "P;P0.0000000000000000E+00\r\n";
        EXPECT_EQ(text.substr(text.find(after36) + after36.size(), std::string(picture).size()), picture);
    }
}

TEST(ExportText, TexTable) {
    const TexTableLabels labels{"Messung 1", "Zeit", "Weg", "s", "m"};
    EXPECT_EQ(TexTableText(TwoRows(false), labels),
              "\\begin{tabular}{|r|r|r|l} \\hline\r\n"
              "\\multicolumn{3}{|c|}{\\bf Messung 1}\\\\\r\n"
              "\\hline\r\n"
              " Nr. &\\it Zeit s &\\it Weg m \\\\ \\hline\\hline\r\n"
              "1. & 2.50 & 7.250\\\\ \\hline\r\n"
              "2. & -0.33 & -1.000\\\\ \\hline\r\n"
              "\\end{tabular}\r\n");
}

TEST(ExportText, TexTableEscapesTheCharactersThatWouldBreakTheTable) {
    const TexTableLabels labels{"Ausbeute in % & Umsatz #1", "c", "w", "\\% bleibt", "m$^2$"};
    const std::string text = TexTableText(TwoRows(false), labels);
    EXPECT_NE(text.find("{\\bf Ausbeute in \\% \\& Umsatz \\#1}\\\\\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Nr. &\\it c \\% bleibt &\\it w m$^2$ \\\\"), std::string::npos) << text;
}

}  // namespace
}  // namespace rtx
