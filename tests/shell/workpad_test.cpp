#include "shell/workpad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rtx {
namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Workpad ShownPad(std::vector<std::string> lines) {
    Workpad pad;
    for (std::size_t i = 0; i < lines.size(); ++i) pad.lines[i] = lines[i];
    pad.lastShown = static_cast<int>(lines.size()) - 1;
    return pad;
}

TEST(WorkpadResult, WritesTitleLinesAndTheClosingEmptyLine) {
    Workpad pad;
    pad.lines[4] = "old result";
    WriteWorkpadResult(pad, "Titel", {"eins", "zwei"});
    EXPECT_EQ(pad.lines[0], "Titel");
    EXPECT_EQ(pad.lines[2], "eins");
    EXPECT_EQ(pad.lines[3], "zwei");
    EXPECT_EQ(pad.lines[4], "");
}

TEST(WorkpadResult, CutsLinesAndMarksAResultTooLongForThePad) {
    Workpad pad;
    std::vector<std::string> lines(25, std::string(80, 'x'));
    std::string umlauts;
    for (int i = 0; i < 69; ++i) umlauts += "ä";
    lines[0] = umlauts + "ä";
    WriteWorkpadResult(pad, "T", lines);
    EXPECT_EQ(pad.lines[2], umlauts);
    EXPECT_EQ(pad.lines[3].size(), 69u);
    EXPECT_EQ(pad.lines[19], " ...");
}

TEST(WorkpadResult, AResultThatFillsThePadExactlyHasNoMarkAndNoClosingLine) {
    Workpad pad;
    WriteWorkpadResult(pad, "T", std::vector<std::string>(18, "z"));
    EXPECT_EQ(pad.lines[19], "z");
}

TEST(WorkpadOutputs, ChoosesAllShownLinesOrExactlyTheSelection) {
    Workpad pad = ShownPad({"Titel", " ", " Ergebnis", " zwei", " drei"});
    EXPECT_EQ(WorkpadText(pad), "Titel\r\n \r\n Ergebnis\r\n zwei\r\n drei\r\n");
    pad.selected[2] = pad.selected[4] = true;
    EXPECT_EQ(WorkpadText(pad), " Ergebnis\r\n drei\r\n");
    pad.selected[7] = true;  // beyond the last line shown: not part of the output
    EXPECT_EQ(ChosenWorkpadLines(pad), (std::vector<int>{2, 4}));
}

TEST(WorkpadOutputs, TwentyFullLinesAreNotCut) {
    Workpad pad = ShownPad(std::vector<std::string>(20, std::string(69, 'x')));
    EXPECT_EQ(WorkpadText(pad).size(), 1420u);  // plus the terminator: 1421 bytes
}

TEST(WorkpadFile, ResetLeavesOneLineEndAndAppendsCollect) {
    const std::string path = (std::filesystem::temp_directory_path() / "rtx_workpad_test.txt").string();
    ASSERT_EQ(ResetWorkpadFile(path), FileResult::Written);
    EXPECT_EQ(FileBytes(path), "\r\n");
    const Workpad pad = ShownPad({"A", " ", " B"});
    AppendWorkpadFile(pad, path);
    AppendWorkpadFile(pad, path);
    EXPECT_EQ(FileBytes(path), "\r\nA\r\n \r\n B\r\nA\r\n \r\n B\r\n");
    ResetWorkpadFile(path);
    EXPECT_EQ(FileBytes(path), "\r\n");
    std::filesystem::remove(path);
}

TEST(WorkpadFile, AFolderThatCannotBeWrittenIsReported) {
    EXPECT_EQ(ResetWorkpadFile("/nonexistent-folder/RTX.TXT"), FileResult::Failed);
    EXPECT_EQ(AppendWorkpadFile(Workpad{}, "/nonexistent-folder/RTX.TXT"), FileResult::Failed);
}

}  // namespace
}  // namespace rtx
