#include "measurement/measurement_import.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/filled_pipe.h"
#include "text/line_reader.h"

namespace rtx {
namespace {

struct TextCase {
    const char* name;
    TextFormat format;
    std::string bytes;
    std::vector<double> x;
    std::vector<double> y;
    bool hasY;
};

TEST(ImportText, ReadsEachFormat) {
    const TextCase cases[] = {
        {"standard pairs", TextFormat::Standard, "1.5E+00\r\n2\r\n-3\r\n4\r\n", {1.5, -3}, {2, 4}, true},
        {"standard X only",
         TextFormat::Standard,
         "1\r\n0\r\n2\r\n0.0000000000000000E+00\r\n3\r\n0\r\n",
         {1, 2, 3},
         {0, 0, 0},
         false},
        {"standard odd line count, no last line end", TextFormat::Standard, "1\n2\n3", {1, 3}, {2, 0}, true},
        {"standard BOM, CR only, text gives 0",
         TextFormat::Standard,
         "\xEF\xBB\xBF 7abc\rxyz\r",
         {7},
         {0},
         false},
        {"comma", TextFormat::Comma, "2.5,7\r\n", {2.5}, {7}, true},
        {"comma: semicolon serves when no comma", TextFormat::Comma, "2.5;7\r\n", {2.5}, {7}, true},
        {"comma: decimal comma is a separator", TextFormat::Comma, "2,5\r\n", {2}, {5}, true},
        {"comma: blanks removed in the parts", TextFormat::Comma, " - 1 . 5 , 2 0\r\n", {-1.5}, {20}, true},
        {"comma: X only", TextFormat::Comma, "4\r\n5\r\n", {4, 5}, {0, 0}, false},
        {"semicolon", TextFormat::Semicolon, "2,5;7,25\r\n", {2.5}, {7.25}, true},
        {"semicolon: X only with decimal comma", TextFormat::Semicolon, "2,5\r\n", {2.5}, {0}, false},
        {"Windows-1252 junk and NUL", TextFormat::Comma, std::string("\xE4\x00,3\r\n", 5), {0}, {3}, true},
        {"empty file", TextFormat::Standard, "", {}, {}, false},
        {"tiny numbers are 0", TextFormat::Comma, "1e-999,2\n", {0}, {2}, true},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = ImportTextBytes(c.format, c.bytes);
        ASSERT_EQ(result.status, ImportStatus::Loaded);
        EXPECT_EQ(result.contents.x, c.x);
        EXPECT_EQ(result.contents.y, c.y);
        EXPECT_EQ(result.contents.hasY, c.hasY);
        EXPECT_FALSE(result.contents.xFormat);
    }
}

TEST(ImportText, RefusesValuesThatAreNotFiniteWithTheirLine) {
    const struct {
        TextFormat format;
        const char* bytes;
        int line;
    } cases[] = {
        {TextFormat::Standard, "1\n1e999\n", 2},
        {TextFormat::Comma, "1,2\n3,inf\n", 2},
        {TextFormat::Comma, "1,2\r\n3,4\r\n-1e400,0\r\n", 3},
        {TextFormat::Semicolon, "nan;1\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ImportResult result = ImportTextBytes(c.format, c.bytes);
        EXPECT_EQ(result.status, ImportStatus::BadNumber);
        EXPECT_EQ(result.line, c.line);
        EXPECT_TRUE(result.contents.x.empty());
    }
}

TEST(ImportText, ReadsLongLinesWholeAndRefusesLongerThanTheCap) {
    const std::string longLine = std::string(200, ' ') + "12.5," + std::string(100, ' ') + "3";
    ImportResult result = ImportTextBytes(TextFormat::Comma, longLine + "\r\n");
    ASSERT_EQ(result.status, ImportStatus::Loaded);
    EXPECT_EQ(result.contents.x, std::vector<double>{12.5});
    EXPECT_EQ(result.contents.y, std::vector<double>{3});

    result = ImportTextBytes(TextFormat::Comma, "1,2\n" + std::string(kMaxLineBytes + 1, '1') + "\n");
    EXPECT_EQ(result.status, ImportStatus::LineTooLong);
    EXPECT_EQ(result.line, 2);
}

TEST(ImportText, KeepsTheFirst500RowsAndSaysSo) {
    std::string bytes;
    for (int i = 1; i <= 501; ++i) bytes += std::to_string(i) + "\r\n" + "1\r\n";
    ImportResult result = ImportTextBytes(TextFormat::Standard, bytes);
    EXPECT_EQ(result.status, ImportStatus::LoadedFirst500);
    ASSERT_EQ(result.contents.x.size(), 500u);
    EXPECT_EQ(result.contents.x.back(), 500);

    bytes.clear();
    for (int i = 1; i <= 500; ++i) bytes += std::to_string(i) + ";1\n";
    result = ImportTextBytes(TextFormat::Semicolon, bytes);
    EXPECT_EQ(result.status, ImportStatus::Loaded);
    EXPECT_EQ(result.contents.x.size(), 500u);
}

TEST(ReadLeadingNumber, ReadsLikeTheRunTimeConversion) {
    EXPECT_EQ(ReadLeadingNumber("  +1.5e2xyz"), 150.0);
    EXPECT_EQ(ReadLeadingNumber("-.5"), -0.5);
    EXPECT_EQ(ReadLeadingNumber("0x10"), 0.0);
    EXPECT_EQ(ReadLeadingNumber("abc"), 0.0);
    EXPECT_EQ(ReadLeadingNumber(""), 0.0);
    EXPECT_EQ(ReadLeadingNumber("-"), 0.0);
    EXPECT_FALSE(ReadLeadingNumber("1E999"));
    EXPECT_FALSE(ReadLeadingNumber("-inf"));
}

// The two-field table of the fixture: X N(8,3), Y N(10,4), two records.
std::string TwoFieldDbase() {
    std::string bytes(97, '\0');
    bytes[0] = 0x03;
    bytes[4] = 0x02;
    bytes[8] = 0x61;
    bytes[10] = 0x13;
    bytes.replace(32, 1, "X");
    bytes[43] = 'N';
    bytes[48] = 8;
    bytes[49] = 3;
    bytes.replace(64, 1, "Y");
    bytes[75] = 'N';
    bytes[80] = 10;
    bytes[81] = 4;
    bytes[96] = 0x0D;
    bytes += std::string(" ") + "   1.500" + "    2.2500";
    bytes += std::string(" ") + "  -3.250" + "   10.0000";
    bytes += '\x1A';
    return bytes;
}

TEST(ImportDbase, ReadsTheTwoFieldTable) {
    const ImportResult result = ImportDbaseBytes(TwoFieldDbase());
    ASSERT_EQ(result.status, ImportStatus::Loaded);
    EXPECT_EQ(result.contents.x, (std::vector<double>{1.5, -3.25}));
    EXPECT_EQ(result.contents.y, (std::vector<double>{2.25, 10}));
    EXPECT_TRUE(result.contents.hasY);
    EXPECT_EQ(result.contents.xFormat, DisplayFormat::Fixed3);
    EXPECT_EQ(result.contents.yFormat, DisplayFormat::Fixed4);
}

TEST(ImportDbase, RejectsOtherLayouts) {
    const struct {
        const char* name;
        std::size_t offset;
        unsigned char byte;
    } cases[] = {
        {"version", 0, 0x83},           {"header length 0x141", 9, 0x01}, {"header length 64", 8, 0x40},
        {"field 2 of type C", 75, 'C'}, {"field 1 of type C", 43, 'C'},   {"record length", 10, 0x14},
        {"no header end", 96, ' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = TwoFieldDbase();
        bytes[c.offset] = static_cast<char>(c.byte);
        EXPECT_EQ(ImportDbaseBytes(bytes).status, ImportStatus::NotDbase);
    }
    std::string headerLength0141 = TwoFieldDbase();
    headerLength0141[8] = 0x41;
    headerLength0141[9] = 0x01;
    EXPECT_EQ(ImportDbaseBytes(headerLength0141).status, ImportStatus::NotDbase);
    EXPECT_EQ(ImportDbaseBytes(TwoFieldDbase().substr(0, 60)).status, ImportStatus::NotDbase);
    EXPECT_EQ(ImportDbaseBytes("").status, ImportStatus::NotDbase);
}

TEST(ImportDbase, SkipsDeletedAndShortRecordsAndReadsThe32BitCount) {
    std::string bytes = TwoFieldDbase();
    bytes[97] = '*';
    bytes.pop_back();  // no end mark
    bytes += " 5";     // a short last record
    bytes[4] = 0x01;
    bytes[6] = 0x01;  // 65537 records announced: the low word alone would read only the deleted one
    const ImportResult result = ImportDbaseBytes(bytes);
    ASSERT_EQ(result.status, ImportStatus::Loaded);
    EXPECT_EQ(result.contents.x, std::vector<double>{-3.25});
    EXPECT_EQ(result.contents.y, std::vector<double>{10});
}

// One field N(6,0), `records` records announced, `written` written.
std::string OneFieldDbase(unsigned records, int written) {
    std::string bytes(65, '\0');
    bytes[0] = 0x03;
    bytes[4] = static_cast<char>(records & 0xFF);
    bytes[5] = static_cast<char>(records >> 8);
    bytes[8] = 65;
    bytes[10] = 7;
    bytes[43] = 'N';
    bytes[48] = 6;
    bytes[49] = 0;
    bytes[64] = 0x0D;
    for (int i = 1; i <= written; ++i) {
        char record[16];
        std::snprintf(record, sizeof record, " %6d", i);
        bytes += record;
    }
    return bytes;
}

TEST(ImportDbase, OneFieldTableAndTheRowLimit) {
    ImportResult result = ImportDbaseBytes(OneFieldDbase(600, 600));
    EXPECT_EQ(result.status, ImportStatus::LoadedFirst500);
    ASSERT_EQ(result.contents.x.size(), 500u);
    EXPECT_EQ(result.contents.x[499], 500);
    EXPECT_FALSE(result.contents.hasY);
    EXPECT_EQ(result.contents.xFormat, DisplayFormat::WholeNumber);
    EXPECT_FALSE(result.contents.yFormat);

    result = ImportDbaseBytes(OneFieldDbase(0, 3));
    EXPECT_EQ(result.status, ImportStatus::Loaded);
    EXPECT_TRUE(result.contents.x.empty());
}

TEST(ImportDbase, NumbersThatAreNotFiniteRefuseTheFile) {
    std::string bytes = TwoFieldDbase();
    bytes.replace(98 + 18 + 1, 8, "  1e999 ");
    const ImportResult result = ImportDbaseBytes(bytes);
    EXPECT_EQ(result.status, ImportStatus::BadNumber);
    EXPECT_EQ(result.line, 2);
}

TEST(DbaseDecimalsFormat, MapsTheDecimalCounts) {
    const std::pair<int, DisplayFormat> cases[] = {
        {0, DisplayFormat::WholeNumber}, {1, DisplayFormat::Fixed2},   {2, DisplayFormat::Fixed2},
        {3, DisplayFormat::Fixed3},      {4, DisplayFormat::Fixed4},   {5, DisplayFormat::Fixed5},
        {6, DisplayFormat::Fixed6},      {7, DisplayFormat::Fixed2},   {8, DisplayFormat::Fixed8},
        {10, DisplayFormat::Fixed10},    {12, DisplayFormat::Fixed12}, {15, DisplayFormat::Fixed2},
    };
    for (const auto& [decimals, format] : cases) EXPECT_EQ(DbaseDecimalsFormat(decimals), format) << decimals;
}

TEST(ImportFiles, ReadFromDiskAndSayWhenTheyCannot) {
    const std::string path = testing::TempDir() + "rtx_import_test.dbf";
    {
        std::ofstream file(path, std::ios::binary);
        file << TwoFieldDbase();
    }
    const ImportResult dbase = ImportDbaseFile(path);
    ASSERT_EQ(dbase.status, ImportStatus::Loaded);
    EXPECT_EQ(dbase.contents.y, (std::vector<double>{2.25, 10}));
    {
        std::ofstream file(path, std::ios::binary);
        file << "1\r\n2\r\n";
    }
    EXPECT_EQ(ImportTextFile(TextFormat::Standard, path).contents.y, std::vector<double>{2});
    std::remove(path.c_str());
    EXPECT_EQ(ImportTextFile(TextFormat::Comma, path).status, ImportStatus::Unreadable);
    EXPECT_EQ(ImportDbaseFile(path).status, ImportStatus::Unreadable);
    // A pipe in place of the file would block the loading until someone wrote to it.
    const test::FilledPipe pipe(path, TwoFieldDbase());
    EXPECT_EQ(ImportDbaseFile(path).status, ImportStatus::Unreadable);
}

}  // namespace
}  // namespace rtx
