#include "stoichiometry/equation_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rtx {
namespace {

TEST(EquationFileTest, TakesTheFirstLineWithoutItsEnd) {
    const std::string long80(80, 'H');
    const struct {
        const char* name;
        std::string text;
        std::string equation;
    } cases[] = {
        {"no line end", "2H2+O2=2H2O", "2H2+O2=2H2O"},
        {"LF", "2H2+O2=2H2O\nnext", "2H2+O2=2H2O"},
        {"CR LF", "2H2+O2=2H2O\r\nnext", "2H2+O2=2H2O"},
        {"lone CR", "2H2+O2=2H2O\r", "2H2+O2=2H2O"},
        {"empty file", "", ""},
        {"empty first line", "\r\n2H2+O2=2H2O", ""},
        {"cut after 79 characters", long80, std::string(79, 'H')},
        {"characters, not bytes", std::string(40, 'H') + "ÄÖÜ", std::string(40, 'H') + "ÄÖÜ"},
        {"NUL ends the text", std::string("H2=H2\0junk", 10), "H2=H2"},
    };
    for (const auto& c : cases) EXPECT_EQ(EquationOfFileText(c.text), c.equation) << c.name;
}

class EquationFileRoundTrip : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("rtx_equation_file_test_" + std::to_string(::getpid()));  // runs of other trees may overlap
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Bytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(EquationFileRoundTrip, WritesWithoutLineEndAndReadsBack) {
    const std::filesystem::path path = folder / "H2O.EQU";
    ASSERT_EQ(WriteEquationFile(path.string(), "2H2+O2=2H2O"), WriteResult::Written);
    EXPECT_EQ(Bytes(path), "2H2+O2=2H2O");
    EXPECT_EQ(ReadEquationFile(path.string()), "2H2+O2=2H2O");
}

TEST_F(EquationFileRoundTrip, ReadsWindows1252AndReportsFailures) {
    const std::filesystem::path path = folder / "OLD.EQU";
    std::ofstream(path, std::ios::binary) << "Fe\xC4=Fe\r\n";
    EXPECT_EQ(ReadEquationFile(path.string()), "FeÄ=Fe");
    EXPECT_EQ(ReadEquationFile((folder / "missing.EQU").string()), std::nullopt);
    EXPECT_EQ(WriteEquationFile(folder.string(), "H2=H2"), WriteResult::Failed);
    EXPECT_EQ(WriteEquationFile((folder / "no" / "such.EQU").string(), "H2=H2"), WriteResult::Failed);
}

TEST_F(EquationFileRoundTrip, DropsAByteOrderMarkAndReadsNoFurtherThanTheFirstLine) {
    const std::filesystem::path path = folder / "BOM.EQU";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF"
                                             "2H2+O2=2H2O\r\n";
    EXPECT_EQ(ReadEquationFile(path.string()), "2H2+O2=2H2O");
    // 3 GB without a line end (sparse, so it costs no disk): only its start is read.
    std::ofstream(path, std::ios::binary) << std::string(100, 'H');
    std::filesystem::resize_file(path, 3ull << 30);
    EXPECT_EQ(ReadEquationFile(path.string()), std::string(79, 'H'));
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" + std::string(90, 'H');
    EXPECT_EQ(ReadEquationFile(path.string()), std::string(79, 'H'));
}

}  // namespace
}  // namespace rtx
