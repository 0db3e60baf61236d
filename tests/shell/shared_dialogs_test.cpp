// The shared input dialogs driven through the script backend, as a user
// would fill them in.

#include "shell/shared_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "support/double_compare.h"
#include "support/script_run.h"

namespace rtx {
namespace {

using DialogRun = testing::ScriptRun;

constexpr const char* kInvalidInput = "message warning \"Eingabe-Fehler !\" \"Ungültige Eingabe\"\n";

struct OneValueCase {
    const char* name;
    const char* script;
    OneValueOptions options;
    double value;
    bool cancelled;
    int refusals;
};

TEST(OneValueDialog, AcceptsDecimalNumbersAndRefusesZeroAndTrailingText) {
    const OneValueCase cases[] = {
        {"comma as point", "set 104 2,5\npress 1\n", {}, 2.5, false, 0},
        {"exponent and trailing blanks", "set 104 1e3  \npress 1\n", {}, 1000.0, false, 0},
        {"zero, letters and a second comma are refused",
         "set 104 0\npress 1\nset 104 abc\npress 1\nset 104 2,5,1\npress 1\nset 104 7\npress 1\n",
         {},
         7.0,
         false,
         3},
        {"zero accepted by the function window's twin",
         "set 104 0\npress 1\n",
         {.name = "WERT_FUNCTION", .zero = ZeroValue::Accepted},
         0.0,
         false,
         0},
        {"Abbruch", "press 2\n", {}, 0.0, true, 0},
    };
    for (const OneValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRun run(c.script);
        RunOneValueDialog(run.state, c.options);
        EXPECT_EQ(run.state.dialogs.cancelFlag, c.cancelled);
        EXPECT_DOUBLE_NEAR(run.state.dialogs.firstValue, c.value);
        std::size_t refusals = 0;
        for (std::size_t at = 0; (at = run.Transcript().find(kInvalidInput, at)) != std::string::npos; ++at) {
            ++refusals;
        }
        EXPECT_EQ(refusals, static_cast<std::size_t>(c.refusals)) << run.Transcript();
        EXPECT_EQ(run.ExitStatus(), 0) << run.Transcript();
    }
}

TEST(OneValueDialog, PresetsOfTheTwins) {
    DialogRun run("show dialog\npress 2\nshow dialog\npress 2\n");
    run.state.dialogs.secondLabel = "1,5";
    run.state.dialogs.textBuffer = "42";
    run.state.dialogs.presetMarker = 999;
    RunOneValueDialog(run.state, {.name = "WERT_PH", .preset = ValuePreset::SecondLabel});
    RunOneValueDialog(run.state, {.name = "WERTTHC_DIALOG", .preset = ValuePreset::TextBufferOnMarker});
    EXPECT_NE(run.Transcript().find("| 104 edit \"1,5\""), std::string::npos) << run.Transcript();
    EXPECT_NE(run.Transcript().find("| 104 edit \"42\""), std::string::npos) << run.Transcript();
    EXPECT_EQ(run.state.dialogs.presetMarker, 0);
}

TEST(OneValueDialog, TextKindTakesThirtyNineCharactersUnchecked) {
    DialogRun run("set 104 " + std::string(45, 'x') + "\npress 1\n");
    RunOneValueDialog(run.state, {.name = "KATION_DIALOG", .kind = ValueKind::Text});
    EXPECT_EQ(run.state.dialogs.textBuffer, std::string(39, 'x'));
}

// A formula longer than the parser takes is refused, not cut into another
// formula: 20 x CH2 cut to 58 characters would weigh 19 x CH2 + C.
TEST(FormulaDialogs, RefuseAFormulaLongerThanFiftyEightCharacters) {
    std::string tooLong;
    for (int i = 0; i < 20; ++i) tooLong += "CH2";
    const std::string fits = tooLong.substr(0, 57);
    const std::string refusal =
        "message warning \"Formel-Eingabefehler !\" \" Formel zu lang (max. 58 Zeichen) ! \"";
    struct Case {
        const char* amount;  // the amount field of the dialog with one
        std::function<void(State&)> run;
    };
    const Case cases[] = {
        {"", [](State& state) { RunFormulaDialog(state, {}); }},
        {"set 103 5\n", [](State& state) { RunFormulaAmountDialog(state, {}); }},
    };
    for (const Case& c : cases) {
        DialogRun run("set 101 " + tooLong + "\n" + c.amount + "press 1\nshow dialog\nset 101 " + fits +
                      "\npress 1\n");
        c.run(run.state);
        EXPECT_EQ(run.state.dialogs.currentFormula, fits);
        const std::size_t refused = run.Transcript().find(refusal);
        EXPECT_NE(refused, std::string::npos) << run.Transcript();
        EXPECT_EQ(refused, run.Transcript().rfind(refusal));
        EXPECT_NE(run.Transcript().find("| 101 edit \"" + tooLong + "\""), std::string::npos);
        EXPECT_EQ(run.ExitStatus(), 0) << run.Transcript();
    }
}

TEST(TwoValueDialog, AnEmptyUpperFieldIsZeroButTheLowerMustHoldSomething) {
    DialogRun run("set 101\nset 103    \npress 1\nset 103 2,5,1\npress 1\n");
    run.state.dialogs.thirdValue = 9.0;
    RunTwoValueDialog(run.state, {});
    EXPECT_FALSE(run.state.dialogs.cancelFlag);
    EXPECT_DOUBLE_NEAR(run.state.dialogs.thirdValue, 0.0);
    EXPECT_DOUBLE_NEAR(run.state.dialogs.secondValue, 2.5);
    EXPECT_EQ(run.state.dialogs.textBuffer, "2,5,1");
    EXPECT_NE(run.Transcript().find("message warning \"2. Eingabe undefiniert\""), std::string::npos);
}

TEST(CountDialog, TakesWholeNumbersUpToItsMaximum) {
    DialogRun run("show dialog\nset 104 0\npress 1\nset 104 11\npress 1\nset 104 4x\npress 1\n");
    const std::optional<int> count = RunCountDialog(run.state, {.name = "TITRATION_DIALOG",
                                                                .prompt = "Anzahl der Titrationen eingeben:",
                                                                .preset = "",
                                                                .errorText = "Anzahl falsch",
                                                                .errorCaption = "Titrations-Eingabefehler !",
                                                                .maximum = 10});
    EXPECT_EQ(count, 4);
    EXPECT_NE(run.Transcript().find("| 65525 text \"Anzahl der Titrationen eingeben:\""), std::string::npos);
    const std::string refusal = "message warning \"Titrations-Eingabefehler !\" \"Anzahl falsch\"";
    EXPECT_NE(run.Transcript().find(refusal), std::string::npos);
    EXPECT_NE(run.Transcript().find(refusal), run.Transcript().rfind(refusal));
}

TEST(FileDialog, CancelAndAFileThatCannotBeOpened) {
    DialogRun run("file cancel\nfile /nonexistent/h2o.equ\n");
    RunFileDialog(run.state, FileDialogMode::Open, "*.EQU", "Gleichung (*.EQU)", nullptr);
    EXPECT_TRUE(run.state.dialogs.cancelFlag);
    run.state.dialogs.cancelFlag = false;
    RunFileDialog(run.state, FileDialogMode::Open, "*.EQU", "Gleichung (*.EQU)", nullptr);
    EXPECT_TRUE(run.state.dialogs.cancelFlag);
    EXPECT_EQ(run.state.dialogs.fileName, "");
    EXPECT_NE(run.Transcript().find("file open \"Gleichung (*.EQU)\" \"*.EQU\" -> cancel"),
              std::string::npos);
    EXPECT_NE(run.Transcript().find("message warning \"Dateifehler\" \"Datei konnte nicht geöffnet werden\""),
              std::string::npos);
}

}  // namespace
}  // namespace rtx
