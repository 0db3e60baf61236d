#include "text/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace rtx {
namespace {

std::vector<std::string> MemoryLines(std::string_view text) {
    std::vector<std::string> lines;
    text = WithoutByteOrderMark(text);
    while (!text.empty()) {
        const TextLine line = TakeLine(text);
        lines.push_back(std::string(line.text) + (line.cut ? "|cut" : ""));
    }
    return lines;
}

std::vector<std::string> FileLines(const std::filesystem::path& path) {
    LineReader reader(path.string());
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = reader.NextLine()) {
        lines.push_back(*line + (reader.LastLineCut() ? "|cut" : ""));
    }
    return lines;
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

const std::string kMax(kMaxLineBytes, 'x');

const LinesCase kCases[] = {
    {"LF", "a\nb\n", {"a", "b"}},
    {"CR LF", "a\r\nb", {"a", "b"}},
    {"CR alone", "a\rb\r", {"a", "b"}},
    {"mixed, with empty lines", "a\r\r\n\n\rb", {"a", "", "", "", "b"}},
    {"byte-order mark dropped",
     "\xEF\xBB\xBF"
     "a\n",
     {"a"}},
    {"byte-order mark only at the start", "a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
    {"empty", "", {}},
    {"a line of exactly the cap", kMax + "\nb", {kMax, "b"}},
    {"a longer line comes in pieces", kMax + "yz\n", {kMax + "|cut", "yz"}},
    {"a character is never split",
     std::string(kMaxLineBytes - 1, 'x') + "\xC3\xA4" + "z",
     {std::string(kMaxLineBytes - 1, 'x') + "|cut",
      "\xC3\xA4"
      "z"}},
};

TEST(TakeLine, SplitsAtEveryLineEndAndCapsLongLines) {
    for (const LinesCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MemoryLines(c.bytes), c.lines);
    }
}

class LineReaderFile : public ::testing::Test {
protected:
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rtx_line_reader_" + std::to_string(::getpid()) + ".txt");
    void TearDown() override { std::filesystem::remove(path); }
    void Put(std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(LineReaderFile, ReadsTheSameLinesAsTheTextAndDecodesThem) {
    for (const LinesCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Put(c.bytes);
        EXPECT_EQ(FileLines(path), c.lines);
    }
    Put("Me\xDF"
        "wert\r\n");
    EXPECT_EQ(FileLines(path), std::vector<std::string>{"Meßwert"});
}

TEST_F(LineReaderFile, AHugeLineIsNeverHeldWhole) {
    {
        std::ofstream file(path, std::ios::binary);
        const std::string block(1 << 20, 'H');
        for (int i = 0; i < 8; ++i) file << block;
    }
    LineReader reader(path.string());
    std::size_t pieces = 0, bytes = 0;
    while (const std::optional<std::string> line = reader.NextLine()) {
        ASSERT_LE(line->size(), kMaxLineBytes);
        ++pieces;
        bytes += line->size();
    }
    EXPECT_EQ(bytes, 8u << 20);
    EXPECT_EQ(pieces, (8u << 20) / kMaxLineBytes);
}

TEST_F(LineReaderFile, FoldersAndMissingFilesAreNotOpen) {
    EXPECT_FALSE(LineReader(path.string()).IsOpen());
    EXPECT_FALSE(LineReader(std::filesystem::temp_directory_path().string()).IsOpen());
    EXPECT_FALSE(ReadFileStart(path.string(), 10).has_value());
    Put("0123456789");
    EXPECT_EQ(ReadFileStart(path.string(), 4), "0123");
    EXPECT_EQ(ReadFileStart(path.string(), 40), "0123456789");
}

}  // namespace
}  // namespace rtx
