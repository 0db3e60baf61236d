#include "stoichiometry/macro_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/double_compare.h"
#include "support/filled_pipe.h"

namespace rtx {
namespace {

MacroSet SampleMacros() {
    MacroSet macros;
    macros.names[0] = "Ethylendiamin";
    macros.masses[0] = 60.0988;
    macros.names[1] = "Acetylaceton-Ligand ä";
    macros.masses[1] = 99.1099;
    macros.names[9] = std::string(49, 'x');
    macros.masses[9] = -1.5;
    return macros;
}

// The record of macro `index` in a 580-byte block.
std::string_view Record(const std::string& bytes, int index) {
    return std::string_view(bytes).substr(static_cast<std::size_t>(index) * kMacroRecordBytes,
                                          kMacroRecordBytes);
}

TEST(MacroFile, BlockHasTenRecordsOfNameAndLittleEndianMass) {
    const std::string bytes = EncodeMacroFile(SampleMacros());
    ASSERT_EQ(bytes.size(), kMacroFileBytes);
    const std::string_view first = Record(bytes, 0);
    EXPECT_EQ(first.substr(0, 14), std::string_view("Ethylendiamin\0", 14));
    EXPECT_EQ(first.substr(14, 36), std::string(36, '\0'));
    // 100.0 as a double is 0x4059000000000000, written lowest byte first.
    MacroSet hundred;
    hundred.masses[2] = 100.0;
    EXPECT_EQ(Record(EncodeMacroFile(hundred), 2).substr(50), std::string_view("\0\0\0\0\0\0\x59\x40", 8));
    // The name is stored in Windows-1252: one byte for "ä".
    EXPECT_EQ(Record(bytes, 1).substr(20, 3), std::string_view("\xE4\0\0", 3));
}

TEST(MacroFile, RoundTripRestoresAllNamesAndMasses) {
    const MacroSet macros = SampleMacros();
    const std::optional<MacroSet> read = DecodeMacroFile(EncodeMacroFile(macros));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->names, macros.names);
    for (int i = 0; i < kMacroCount; ++i) EXPECT_DOUBLE_NEAR(read->masses[i], macros.masses[i]);
}

struct NameCase {
    const char* name;
    std::string field;  // the 50 name bytes as stored
    std::string read;
};

TEST(MacroFile, NamesEndAtTheirTerminatorOrAfter49Characters) {
    const NameCase cases[] = {
        {"terminated, undefined bytes after it ignored", std::string("Za-Ligand\0garbage", 17), "Za-Ligand"},
        {"no terminator in 50 bytes", std::string(50, 'y'), std::string(49, 'y')},
        {"Windows-1252 bytes decoded",
         "Gr\xFC\xDF"
         "e \x80",
         "Grüße €"},
        {"empty", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes(kMacroFileBytes, '\0');
        bytes.replace(kMacroRecordBytes, c.field.size(), c.field);
        const std::optional<MacroSet> read = DecodeMacroFile(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->names[1], c.read);
    }
}

TEST(MacroFile, CharactersOutsideWindows1252BecomeQuestionMarks) {
    MacroSet macros;
    macros.names[0] = "H\xE2\x82\x82O \xCE\xB1";  // subscript two and alpha
    const std::optional<MacroSet> read = DecodeMacroFile(EncodeMacroFile(macros));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->names[0], "H?O ?");
}

TEST(MacroFile, ShortBlockIsRefusedLongerOneReadToItsSize) {
    EXPECT_FALSE(DecodeMacroFile(std::string(kMacroFileBytes - 1, '\0')));
    EXPECT_TRUE(DecodeMacroFile(EncodeMacroFile(SampleMacros()) + "tail"));
}

class MacroFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("rtx_macro_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".FOR"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::string path_;
};

TEST_F(MacroFileOnDisk, WrittenFileReadsBack) {
    ASSERT_EQ(WriteMacroFile(path_, SampleMacros()), MacroFileResult::Done);
    EXPECT_EQ(std::filesystem::file_size(path_), kMacroFileBytes);
    MacroSet read;
    ASSERT_EQ(ReadMacroFile(path_, read), MacroFileResult::Done);
    EXPECT_EQ(read.names, SampleMacros().names);
}

TEST_F(MacroFileOnDisk, ShortFileAndMissingFileChangeNothing) {
    MacroSet macros = SampleMacros();
    std::ofstream(path_, std::ios::binary) << std::string(100, 'x');
    EXPECT_EQ(ReadMacroFile(path_, macros), MacroFileResult::TooShort);
    std::filesystem::remove(path_);
    EXPECT_EQ(ReadMacroFile(path_, macros), MacroFileResult::Failed);
    EXPECT_EQ(macros.names, SampleMacros().names);
    EXPECT_EQ(WriteMacroFile((std::filesystem::path(path_) / "no_folder" / "x.FOR").string(), macros),
              MacroFileResult::Failed);
}

TEST_F(MacroFileOnDisk, APipeInPlaceOfTheFileIsNotRead) {
    MacroSet macros = SampleMacros();
    const test::FilledPipe pipe(path_, EncodeMacroFile(MacroSet{}));
    EXPECT_EQ(ReadMacroFile(path_, macros), MacroFileResult::Failed);
    EXPECT_EQ(macros.names, SampleMacros().names);
}

}  // namespace
}  // namespace rtx
