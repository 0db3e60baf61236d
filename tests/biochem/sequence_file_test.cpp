#include "biochem/sequence_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rtx {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

std::string Fixture(const char* name) { return (kFixtures / name).string(); }

// "Gly-Gly-...": 4 n - 1 characters.
std::string GlycineChain(int n) {
    std::string chain = "Gly";
    for (int i = 1; i < n; ++i) chain += "-Gly";
    return chain;
}

TEST(SequenceFileTest, LoadsFilesOfFewerThan256Bytes) {
    const struct {
        const char* file;
        SequenceFileStatus status;
        std::string sequence;
    } cases[] = {
        {"TRIPEPT.SEQ", SequenceFileStatus::Read, "Ala-Gly-Ser"},
        {"CRLF.SEQ", SequenceFileStatus::Read, "Ala-Gly\r\nSer\r\n"},
        {"EMPTY.SEQ", SequenceFileStatus::Read, ""},
        {"LONG.SEQ", SequenceFileStatus::Read, GlycineChain(64)},
        {"LONGER.SEQ", SequenceFileStatus::TooLong, ""},
        {"OLD1252.SEQ", SequenceFileStatus::Read, "Ala-Glyä"},
        {"NUL.SEQ", SequenceFileStatus::Read, "Ala-Gly"},
        {"BOM.SEQ", SequenceFileStatus::Read, "Ala-Gly-Ser"},
        {"BOMLONG.SEQ", SequenceFileStatus::Read, GlycineChain(64)},
        {"MISSING.SEQ", SequenceFileStatus::NotOpened, ""},
    };
    for (const auto& c : cases) {
        const SequenceFile file = LoadSequenceFile(Fixture(c.file));
        EXPECT_EQ(file.status, c.status) << c.file;
        EXPECT_EQ(file.sequence, c.sequence) << c.file;
    }
    EXPECT_EQ(LoadSequenceFile(kFixtures.string()).status, SequenceFileStatus::NotOpened);
}

TEST(SequenceFileTest, AnalysesLongFilesWhole) {
    const SequenceFile file = ReadAnalysedSequenceFile(Fixture("LONGER.SEQ"));
    EXPECT_EQ(file.status, SequenceFileStatus::Read);
    EXPECT_EQ(file.sequence.size(), 256u);
    EXPECT_EQ(ReadAnalysedSequenceFile(Fixture("GLUCAGON.SEQ")).sequence.substr(0, 8), "His-Ser-");
}

TEST(SequenceFileTest, NamesEveryFailureWithItsBox) {
    EXPECT_EQ(SequenceLoadFailure(SequenceFileStatus::NotOpened),
              (BioMessage{"Dateiname falsch !", "Datei-Ladefehler !", BioSeverity::Error}));
    EXPECT_EQ(SequenceLoadFailure(SequenceFileStatus::TooLong),
              (BioMessage{"Hierzu bitte Molmassenbest. direkt aufrufen !",
                          "Eingabe-Sequenz länger 255 Zeichen", BioSeverity::Warning}));
    EXPECT_EQ(SequenceAnalysisFailure(SequenceFileStatus::TooLong),
              (BioMessage{"Nicht genügend freier Speicher !", "Datei kann nicht geladen werden !",
                          BioSeverity::Error}));
}

class SequenceFileWriting : public ::testing::Test {
protected:
    // One folder per test, as ctest runs them side by side.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("rtx_sequence_file_test_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Bytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SequenceFileWriting, WritesTheTextWithoutLineEndAndReadsItBack) {
    const std::filesystem::path path = folder / "A.SEQ";
    std::ofstream(path, std::ios::binary) << "old, much longer content";
    ASSERT_TRUE(WriteSequenceFile(path.string(), "dAMP-dGMP"));
    EXPECT_EQ(Bytes(path), "dAMP-dGMP");
    EXPECT_EQ(LoadSequenceFile(path.string()).sequence, "dAMP-dGMP");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(SequenceFileWriting, AFailedSaveLeavesTheOldFile) {
    EXPECT_FALSE(WriteSequenceFile((folder / "no" / "such.SEQ").string(), "Ala"));
    // A folder in the target's place cannot be replaced by a file.
    std::filesystem::create_directories(folder / "TAKEN.SEQ" / "inside");
    EXPECT_FALSE(WriteSequenceFile((folder / "TAKEN.SEQ").string(), "Ala"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "TAKEN.SEQ" / "inside"));
    // No temporary file stays behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace rtx
