#include "numerics/function_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/file_size_limit.h"

namespace rtx {
namespace {

using Lines = std::vector<std::string>;

TEST(FunctionFileNames, TheProposalCountsTheLinesAndSkipsNamesInUse) {
    struct Case {
        Lines lines;
        std::string proposal;
    };
    const Case cases[] = {
        {{}, "F1"},
        {{"F1=X", "F2=X^2"}, "F3"},
        {{"F2=X"}, "F3"},
        {{"A=X", "F3=X", "F30=X"}, "F4"},
        {{"F2=X", "F3=X", "F4=X"}, "F5"},
        // A pass ends at a line of two characters, so the "F3" below it is not
        // seen; the name check after the dialog catches it.
        {{"G=", "F3=X"}, "F3"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProposeFunctionName(c.lines), c.proposal) << c.lines.size();
}

TEST(FunctionFileNames, ANameIsTakenWhenItBeginsTheNamePartOfALine) {
    const Lines lines = {"F10=X", " G 1 = SIN(X)", "H"};
    struct Case {
        std::string_view name;
        bool taken;
    };
    const Case cases[] = {
        {"F1", true}, {"F10", true}, {"F100", false}, {"G1", true},    {"G", true},
        {"H", true},  {"X", false},  {"", true},      {"F10=", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsFunctionNameTaken(lines, c.name), c.taken) << c.name;
}

TEST(FunctionFileNames, ALineSplitsAtItsFirstEqualsSign) {
    const FunctionEntry entry = SplitFunctionLine("F1=X=2");
    EXPECT_EQ(entry.name, "F1");
    EXPECT_EQ(entry.text, "X=2");
    EXPECT_EQ(SplitFunctionLine("ONLY").name, "ONLY");
    EXPECT_TRUE(FitsCurrentFunction({std::string(39, 'N'), std::string(199, 'X')}));
    EXPECT_FALSE(FitsCurrentFunction({std::string(40, 'N'), "X"}));
    EXPECT_FALSE(FitsCurrentFunction({"N", std::string(200, 'X')}));
}

class FunctionFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("rtx_function_file_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "RTX_TAB");
        path_ = FunctionFilePath(folder_.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Put(std::string_view bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
    std::string Bytes() const {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    std::string path_;
};

TEST_F(FunctionFile, TheReaderTakesTheNonEmptyLinesOfAnyLineEnd) {
    Put("F1=X\r\n\r\nF2=X^2\nF3=\xB5*X\r");
    EXPECT_EQ(ReadFunctionLines(path_), (Lines{"F1=X", "F2=X^2", "F3=\u00B5*X"}));
    std::filesystem::remove(path_);
    EXPECT_FALSE(ReadFunctionLines(path_).has_value());
}

TEST_F(FunctionFile, InsertPutsTheNewLineFirstAndKeepsTheRest) {
    Put("F1=X\n\nF2=X^2\r\n");
    EXPECT_EQ(InsertFunctionLine(path_, "G=SIN(X)"), FunctionFileResult::Done);
    EXPECT_EQ(Bytes(), "G=SIN(X)\r\nF1=X\r\n\r\nF2=X^2\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "RTX_TAB"), {}), 1);
}

TEST_F(FunctionFile, RemoveTakesEveryCopyOfTheLine) {
    Put("F1=X\r\nF2=X^2\r\nF1=X\r\nF1=X \r\n");
    EXPECT_EQ(RemoveFunctionLine(path_, "F1=X"), FunctionFileResult::Done);
    EXPECT_EQ(Bytes(), "F2=X^2\r\nF1=X \r\n");
}

TEST_F(FunctionFile, AMissingFileStaysMissing) {
    EXPECT_EQ(InsertFunctionLine(path_, "F1=X"), FunctionFileResult::Missing);
    EXPECT_EQ(RemoveFunctionLine(path_, "F1=X"), FunctionFileResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(FunctionFile, AFailedWriteLeavesTheOldFileAsItWas) {
    const std::string old = "F1=X\r\nF2=X^2\r\nF3=SIN(X)*EXP(-X)\r\n";
    Put(old);
    test::WithFileSizeLimit(10, [&] {
        return InsertFunctionLine(path_, "G=X") == FunctionFileResult::SaveFailed &&
               RemoveFunctionLine(path_, "F9=X") == FunctionFileResult::SaveFailed;
    });
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "RTX_TAB"), {}), 1);
}

}  // namespace
}  // namespace rtx
