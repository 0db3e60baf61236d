#include "text/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rtx {
namespace {

TEST(TextFile, KeepsUtf8AndDecodesOtherBytesAsWindows1252) {
    const auto path = std::filesystem::temp_directory_path() / "rtx_text_file_decoding.txt";
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"ascii", "H2O", "H2O"},
        {"utf-8 umlaut stays",
         "Me\xC3\x9F"
         "wert",
         "Meßwert"},
        {"latin byte",
         "Me\xDF"
         "wert",
         "Meßwert"},
        {"euro sign of the code page", "\x80", "€"},
        {"unassigned byte keeps its code", "\x81", "\xC2\x81"},
        {"cut utf-8 sequence", "a\xC3", "aÃ"},
        {"overlong form is not utf-8", "\xC0\xAF", "À¯"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(ReadTextFile(path.string()), c.text);
    }
    std::filesystem::remove(path);
}

TEST(TextFile, ReadsCrLfLfAndCrAlikeAndMissingFilesAsNothing) {
    const auto path = std::filesystem::temp_directory_path() / "rtx_text_file_test.txt";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF"
                                             "eins\r\nzwei\ndrei\rvier";
    EXPECT_EQ(ReadTextFile(path.string()), "eins\nzwei\ndrei\nvier");
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadTextFile(path.string()).has_value());
    EXPECT_FALSE(ReadTextFile(std::filesystem::temp_directory_path().string()).has_value());
}

}  // namespace
}  // namespace rtx
