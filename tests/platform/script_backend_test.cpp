#include "platform/script/script_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/key_names.h"
#include "platform/script/script_reader.h"
#include "platform/script_toys.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cursor.h"
#include "platform/ui/escape_poll.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/help.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "text/utf8.h"

namespace ui::script {
namespace {

using namespace toys;

TEST(ScriptBackend, DialogShowsAWarningAndStaysOpenUntilItsInputIsGood) {
    ToyProgram program;
    program.formula.onCommand = [&](DialogHandle& dialog, int id, Notification) {
        if (id != 1) return;
        const std::string formula = dialog.Text(101, 4);
        if (formula.empty()) {
            MessageBox(nullptr, " Leere Eingabe !", "Formel-Eingabefehler !", Icon::Warning);
            return;
        }
        program.log.push_back("formula " + formula);
        dialog.End(1);
    };
    ScriptRun run("menu 10\npress 1\nset 101 CuSO4*5H2O\nkey Enter\n");
    EXPECT_EQ(run.Run(program), 0);
    EXPECT_EQ(run.Backend().ExitStatus(), 0);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "dialog FORMEL \"Formeleingabe\"\n"
                                    "message warning \"Formel-Eingabefehler !\" \" Leere Eingabe !\"\n" +
                                    kClosed);
    EXPECT_TRUE(Contains(program.log, "formula CuSO"));
    EXPECT_TRUE(Contains(program.log, "formula result 1"));
    EXPECT_TRUE(Contains(program.log, "formula 101 edit"));
}

TEST(ScriptBackend, NestedDialogsTakeTheFollowingLinesAndTheInterruptedKeysGoOn) {
    ToyProgram program;
    program.main.onKey = [&](Window& window, const KeyEvent& key) {
        if (key.virtualKey == 'M') RunModalDialog(FormulaTemplate(), program.formula, &window);
    };
    program.formula.onCommand = [&](DialogHandle& dialog, int id, Notification) {
        if (id == 111)
            program.log.push_back("inner result " +
                                  std::to_string(RunModalDialog(FormulaTemplate(), program.inner, nullptr)));
        if (id == 2) dialog.End(2);
    };
    ScriptRun run("key Ctrl+M N\npress 111\nkey Enter\nkey Escape\n");
    run.Run(program);
    const Log expected = {"size 1008 748", "keydown Ctrl+M",  "formula init",   "formula 111 clicked",
                          "inner init",    "inner 1 clicked", "inner result 1", "formula 2 clicked",
                          "char \r",       "keydown N",       "char n",         "close",
                          "destroy"};
    EXPECT_EQ(program.log, expected);
    EXPECT_EQ(run.Backend().ExitStatus(), 0);
}

struct EndCase {
    const char* name;
    const char* script;
    std::function<void(ToyProgram&)> setUp;
    const char* transcriptTail;
    const char* logEntry;
};

TEST(ScriptBackend, AtTheEndOfTheScriptEveryWaitIsCancelledAndTheMainWindowCloses) {
    const EndCase cases[] = {
        {"dialog gets Abbruch", "menu 10", nullptr, "dialog FORMEL \"Formeleingabe\"\nwindow close main\n",
         "formula result 2"},
        {"dialog ignoring Abbruch is ended with 2", "menu 10",
         [](ToyProgram& p) { p.formula.onCommand = [](DialogHandle&, int, Notification) {}; },
         "dialog FORMEL \"Formeleingabe\"\nwindow close main\n", "formula result 2"},
        {"yes-no-cancel box answers cancel", "menu 12", nullptr,
         "message question \"Frage\" \"Wirklich?\"\nanswer cancel\nwindow close main\n", "answer 1"},
        {"file chooser is cancelled", "menu 13", nullptr,
         "file open \"Gleichung (*.EQU)\" \"*.EQU\" -> cancel\nwindow close main\n", "file <cancel>"},
        {"a main window that refuses is closed all the same", "",
         [](ToyProgram& p) {
             p.main.onClose = [](Window& window) {
                 if (MessageBox(&window, "Beenden?", "Ende", Icon::Question, Buttons::YesNo) == Answer::Yes) {
                     window.Destroy();
                 }
             };
         },
         "message question \"Ende\" \"Beenden?\"\nanswer no\nwindow close main\n", "destroy"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToyProgram program;
        if (c.setUp) c.setUp(program);
        ScriptRun run(c.script);
        EXPECT_EQ(run.Run(program), 0);
        EXPECT_EQ(run.Backend().ExitStatus(), 0);
        EXPECT_EQ(run.Transcript(), std::string(kOpened) + c.transcriptTail);
        EXPECT_TRUE(Contains(program.log, c.logEntry));
        EXPECT_TRUE(Contains(program.log, "close"));
    }
}

struct ErrorCase {
    const char* name;
    const char* script;
    const char* errorLine;
};

TEST(ScriptBackend, ALineThatDoesNotFitEndsTheScriptWithStatusTwo) {
    const ErrorCase cases[] = {
        {"reader's reason", "resize 10 10\nfly\nmenu 11", "error line 2: Unbekannte Aktion \"fly\""},
        {"press while idle", "press 1\nmenu 11",
         "error line 1: \"press\" passt nicht: es ist kein Dialog offen"},
        {"answer while idle", "answer ok",
         "error line 1: \"answer\" passt nicht: es ist keine Meldung offen"},
        {"file while idle", "file a.txt",
         "error line 1: \"file\" passt nicht: es ist keine Dateiauswahl offen"},
        {"unknown menu command", "menu 99", "error line 1: Das Menü von \"main\" hat keinen Befehl 99"},
        {"window not open, at that line", "resize 10 10\nwindow plot\n\nmenu 11",
         "error line 2: Das Fenster \"plot\" ist nicht offen"},
        {"click outside the client area", "click 1008 5",
         "error line 1: Der Punkt 1008 5 liegt nicht im Fenster \"main\" (1008 x 748)"},
        {"resize beyond the screen", "resize 2000 100",
         "error line 1: Die Größe 2000 x 100 passt nicht auf den Bildschirm (1024 x 768)"},
        {"button to a plain window", "button 5", "error line 1: Das Fenster \"main\" ist keine Knopfleiste"},
        {"menu to a button row", "menu 16\nwindow symbol_row\nmenu 11",
         "error line 3: Die Knopfleiste \"symbol_row\" nimmt nur \"button\" an"},
        {"unknown control", "menu 10\nset 999 x", "error line 2: Dialog FORMEL hat kein Steuerelement 999"},
        {"set on a button", "menu 10\nset 1 x", "error line 2: Steuerelement 1 ist kein Eingabefeld"},
        {"set on a read-only edit", "menu 10\nset 102 x",
         "error line 2: Eingabefeld 102 ist schreibgeschützt"},
        {"press a disabled button", "menu 10\npress 110", "error line 2: Steuerelement 110 ist gesperrt"},
        {"press a check box", "menu 10\npress 103", "error line 2: Steuerelement 103 ist keine Schaltfläche"},
        {"check a list", "menu 10\ncheck 107",
         "error line 2: Steuerelement 107 ist kein Kontrollkästchen und kein Optionsfeld"},
        {"uncheck a radio button", "menu 10\nuncheck 104",
         "error line 2: Optionsfeld 104 lässt sich nur durch ein anderes abwählen"},
        {"two entries of a single list", "menu 10\nselect 107 0 1",
         "error line 2: In Liste 107 ist nur ein Eintrag wählbar"},
        {"entry past the end", "menu 10\nselect 108 3",
         "error line 2: Liste 108 hat keinen Eintrag 3 (3 Einträge)"},
        {"window action in a dialog", "menu 10\nmenu 11",
         "error line 2: \"menu\" passt nicht: der Dialog FORMEL ist offen"},
        {"typing in a dialog", "menu 10\ntype x",
         "error line 2: \"type\" passt nicht: der Dialog FORMEL ist offen"},
        {"other keys in a dialog", "menu 10\nkey Tab",
         "error line 2: Taste Tab: im Dialog FORMEL gehen nur Enter und Escape"},
        {"keys after the dialog ended", "menu 10\nkey Escape Enter",
         "error line 2: Taste Enter: der Dialog ist schon geschlossen"},
        {"answer in a dialog", "menu 10\nanswer yes",
         "error line 2: \"answer\" passt nicht: es ist keine Meldung offen, sondern der Dialog FORMEL"},
        {"answer the box does not offer", "menu 12\nanswer ok",
         "error line 2: Die Meldung \"Frage\" bietet \"ok\" nicht an"},
        {"other action at a message", "menu 12\npress 1",
         "error line 2: \"press\" passt nicht: die Meldung \"Frage\" wartet auf \"answer\""},
        {"other action at a file chooser", "menu 13\nanswer ok",
         "error line 2: \"answer\" passt nicht: die Dateiauswahl wartet auf \"file\""},
        {"show dialog while idle", "show dialog", "error line 1: Es ist kein Dialog offen"},
        {"unknown state view", "show nothing", "error line 1: Unbekannte Anzeige \"nothing\""},
        {"lines after the program ended", "menu 14\n# the end\nmenu 11",
         "error line 3: Das Programm ist schon beendet"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToyProgram program;
        program.formula.onInit = [](DialogHandle& dialog) {
            dialog.SetEnabled(110, false);
            for (const char* entry : {"a", "b", "c"}) {
                dialog.AddListItem(107, entry);
                dialog.AddListItem(108, entry);
            }
        };
        ScriptRun run(c.script);
        run.Run(program);
        EXPECT_EQ(run.Backend().ExitStatus(), 2);
        EXPECT_NE(run.Transcript().find(std::string(c.errorLine) + "\n"), std::string::npos)
            << run.Transcript();
        EXPECT_FALSE(Contains(program.log, "command 11")) << "a line after the error ran";
    }
}

struct EventCase {
    const char* name;
    const char* script;
    Log events;
};

TEST(ScriptBackend, WindowActionsArriveAsTheEventsOfARealWindow) {
    const EventCase cases[] = {
        {"type sends key-downs for letters and digits only",
         "type aB1 ü.",
         {"keydown A", "char a", "keydown B", "char B", "keydown 1", "char 1", "char  ", "char ü", "char ."}},
        {"keys with and without characters",
         "key Ctrl+M Period F5 Plus",
         {"keydown Ctrl+M", "char \r", "keydown Period", "char .", "keydown F5", "keydown Plus", "char +"}},
        {"click", "click 3 4", {"mouse press 3 4 held", "mouse release 3 4"}},
        {"double click",
         "dblclick 3 4",
         {"mouse press 3 4 held", "mouse release 3 4", "mouse double 3 4 held", "mouse release 3 4"}},
        {"drag moves with the button held, lets go and moves on",
         "drag 0 0 8 -4",
         {"mouse press 0 0 held", "mouse move 2 -1 held", "mouse move 4 -2 held", "mouse move 6 -3 held",
          "mouse move 8 -4 held", "mouse release 8 -4", "mouse move 8 -4"}},
        {"scroll bar", "scroll up\nscroll down", {"scroll v lineup 0", "scroll v linedown 0"}},
        {"thumb position stays in the range",
         "scroll to 250\nscroll to -3",
         {"scroll v thumb 100", "scroll v thumb 0"}},
        {"horizontal bar of another window",
         "menu 18\nwindow plot\nscroll down\nresize 0 0",
         {"command 18", "size 300 184", "scroll h linedown 0", "size 0 0"}},
        {"resize", "resize 640 480", {"size 640 480"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToyProgram program;
        ScriptRun run(c.script);
        run.Run(program);
        EXPECT_EQ(run.Backend().ExitStatus(), 0) << run.Transcript();
        EXPECT_EQ(ScriptedEvents(program.log), c.events);
    }
}

TEST(ScriptBackend, ShowDialogPrintsEveryControlWithItsState) {
    ToyProgram program;
    std::vector<int> selected;
    std::vector<std::string> listed;
    std::string cut;
    program.formula.onInit = [](DialogHandle& dialog) {
        dialog.SetEnabled(110, false);
        dialog.SetChecked(104, true);
        for (const char* entry : {"Wasser", "Öl", "Säure"}) {
            dialog.AddListItem(107, entry);
            dialog.AddListItem(108, entry);
            dialog.AddListItem(109, entry);
        }
        dialog.Move({12, 34});
    };
    program.formula.onCommand = [&](DialogHandle& dialog, int id, Notification) {
        if (id != 1) return;
        selected = dialog.SelectedListItems(108);
        listed = {dialog.ListItemText(109, 1), dialog.ListItemText(109, 3), dialog.ListItemText(101, 0)};
        cut = dialog.Text(101, 3);
        dialog.End(1);
    };
    ScriptRun run(
        "menu 10\nset 101 \"Öläß \\\"x\\\"\"\ncheck 103\ncheck 106\nselect 107 1\nselect 108 0 2\n"
        "select 109 2\nshow dialog\npress 1\n");
    run.Run(program);
    EXPECT_EQ(run.Backend().ExitStatus(), 0);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) + R"(dialog FORMEL "Formeleingabe"
show dialog FORMEL
| position 12 34
| -1 text "Formel:"
| 101 edit "Öläß \"x\""
| 102 edit "fest"
| 103 checkbox "Puffern" checked
| 104 radio "g"
| 105 radio "mg"
| 106 radio "kg" checked
| 107 listbox ""
|   [0] "Wasser"
|   [1]* "Öl"
|   [2] "Säure"
| 108 listbox ""
|   [0]* "Wasser"
|   [1] "Öl"
|   [2]* "Säure"
| 109 combobox "Säure"
|   [0] "Wasser"
|   [1] "Öl"
|   [2]* "Säure"
| 110 button "Gesperrt" disabled
| 111 button "Weiter"
| 1 defbutton "OK"
| 2 button "Abbruch"
window close main
)");
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_EQ(listed, (std::vector<std::string>{"Öl", "", ""}));
    EXPECT_EQ(cut, "Ölä");
    const Log notifications(program.log.begin() + 3, program.log.begin() + 9);
    const Log expected = {"formula 101 edit",      "formula 103 clicked",   "formula 106 clicked",
                          "formula 107 selection", "formula 108 selection", "formula 109 selection"};
    EXPECT_EQ(notifications, expected);
}

TEST(ScriptBackend, ButtonRowsTakeButtonsEvenBehindAModalDialogAndReportTheirStatus) {
    ToyProgram program;
    DialogHandle* rowHandle = nullptr;
    program.main.commands[16] = [&](Window& window) {
        rowHandle = CreateModelessDialog(RowTemplate(), program.row, &window, Placement::ChildTopLeft, {});
    };
    program.row.onCommand = [&](DialogHandle& row, int id, Notification) {
        row.SetText(1, "Level " + std::to_string(id));
        row.SetText(1, "Level " + std::to_string(id));  // unchanged: no second line
    };
    ScriptRun run(
        "menu 16\nwindow symbol_row\nbutton 5\nwindow main\nmenu 10\nwindow symbol_row\nbutton 6\n"
        "button 5\nshow window symbol_row\nkey Escape\n");
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "status SYMBOL_ROW \"Level 5\"\n"
                                    "dialog FORMEL \"Formeleingabe\"\n"
                                    "error line 7: Dialog SYMBOL_ROW hat kein Steuerelement 6\n" +
                                    kClosed);
    EXPECT_EQ(run.Backend().ExitStatus(), 2);
    EXPECT_TRUE(Contains(program.log, "row destroyed")) << "the row goes with its owner";
    ASSERT_NE(rowHandle, nullptr);

    ToyProgram again;
    again.row.onCommand = program.row.onCommand;
    ScriptRun ok("menu 16\nmenu 10\nwindow symbol_row\nbutton 5\nshow window symbol_row\nkey Escape\n");
    ok.Run(again);
    EXPECT_EQ(ok.Transcript(), std::string(kOpened) +
                                   "dialog FORMEL \"Formeleingabe\"\n"
                                   "status SYMBOL_ROW \"Level 5\"\n"
                                   "show window symbol_row\n"
                                   "| position 0 0\n"
                                   "| 1 text \"Level 5\"\n"
                                   "| 5 button \"H\"\n" +
                                   kClosed);
    EXPECT_EQ(ok.Backend().ExitStatus(), 0);
}

struct OutputCase {
    const char* name;
    const char* script;
    const char* transcript;
    const char* lineAdvance;
};

TEST(ScriptBackend, ServicesWriteTheirEventsWithEscapedTexts) {
    const char* const kServices =
        "clipboard \"a\\\\b\\n\\\"c\\\"\"\n"
        "help \"RTX_HELP\\\\MESSWERT.HLP\"\n"
        "cursor wait\n"
        "cursor normal\n"
        "menucheck main 30 off\n";
    const OutputCase cases[] = {
        {"default printer", "menu 17\nshow clipboard",
         "print \"Retortix\"\n"
         "| 100 200 \"Zeile\\t1\"\n"
         "clipboard \"a\\\\b\\n\\\"c\\\"\"\n",
         "line advance 240"},
        {"no printer", "printer none\nmenu 17", "print none\n", "line advance none"},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToyProgram program;
        program.main.commands[17] = [&](Window& window) {
            EXPECT_TRUE(SetClipboardText("a\\b\n\"c\""));
            ShowHelp("RTX_HELP\\MESSWERT.HLP", "text that is not printed");
            {
                WaitCursor outer;
                WaitCursor inner;
            }
            EXPECT_TRUE(window.IsMenuItemChecked(30));
            window.CheckMenuItem(30, false);
            window.CheckMenuItem(30, false);
            window.CheckMenuItem(77, true);  // not in the menu: nothing
            EXPECT_FALSE(window.IsMenuItemChecked(30));
            PrintJob job;
            job.name = "Retortix";
            job.texts = {{{100, 200}, "Zeile\t1"}};
            PrintPage(job);
            const std::optional<int> advance = DefaultPrinterLineAdvance(PrintFont{200, true});
            program.log.push_back(advance ? "line advance " + std::to_string(*advance) : "line advance none");
        };
        ScriptRun run(c.script);
        run.Run(program);
        EXPECT_EQ(run.Transcript(), std::string(kOpened) + kServices + c.transcript + kClosed);
        EXPECT_TRUE(Contains(program.log, c.lineAdvance));
        EXPECT_EQ(run.Backend().ExitStatus(), 0);
    }
}

TEST(ScriptBackend, PollingForEscapeTakesOnlyAFollowingEscapeLine) {
    const struct {
        const char* name;
        const char* script;
        std::vector<bool> polls;
        bool keyReachesWindow;  // the line not taken arrives as a key afterwards
    } cases[] = {
        {"escape taken at the first poll", "menu 17\nkey Escape", {true, false}, false},
        {"another key stays for the window", "menu 17\nkey M", {false, false}, true},
        {"escape among other keys stays", "menu 17\nkey Escape M", {false, false}, true},
        {"nothing follows", "menu 17", {false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToyProgram program;
        std::vector<bool> polls;
        program.main.commands[17] = [&](Window&) {
            polls.push_back(PollEscape());
            polls.push_back(PollEscape());
        };
        ScriptRun run(c.script);
        run.Run(program);
        EXPECT_EQ(polls, c.polls);
        EXPECT_EQ(Contains(program.log, "keydown M") || Contains(program.log, "keydown Escape"),
                  c.keyReachesWindow);
        EXPECT_EQ(run.Backend().ExitStatus(), 0);
    }
}

TEST(ScriptBackend, ClipboardStartsEmpty) {
    ToyProgram program;
    ScriptRun run("show clipboard");
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) + "clipboard none\n" + kClosed);
}

TEST(ScriptBackend, ResultListsPrintTheirEntriesAfterInit) {
    ToyProgram program;
    DialogTemplate pad;
    pad.name = "ZPAD";
    pad.role = DialogRole::ResultList;
    pad.controls = {Control(101, ControlKind::ListBox, "", kMultiSelect),
                    Control(2, ControlKind::Button, "Ende")};
    ToyDialog workpad("ZPAD_OUTPUT", program.log);
    workpad.onInit = [](DialogHandle& dialog) {
        dialog.AddListItem(101, "Molmassenbestimmung einer chemischen Formel ");
        dialog.AddListItem(101, " ");
        dialog.AddListItem(101, " Molmasse H2O = 18.01520");
    };
    program.main.commands[11] = [&](Window& window) { RunModalDialog(pad, workpad, &window); };
    ScriptRun run("menu 11\nselect 101 0 2\npress 2");
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "workpad ZPAD_OUTPUT\n"
                                    "| Molmassenbestimmung einer chemischen Formel \n"
                                    "|  \n"
                                    "|  Molmasse H2O = 18.01520\n" +
                                    kClosed);
    EXPECT_EQ(run.Backend().ExitStatus(), 0);
}

TEST(ScriptBackend, AWindowThatDestroysItselfGetsNoFurtherEvents) {
    ToyProgram program;
    program.plotWindow.onKey = [](Window& window, const KeyEvent& key) {
        if (key.virtualKey == 'X') window.Destroy();
    };
    ScriptRun run("menu 18\nwindow plot\nkey A X B\nmenu 11\n");
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "window open plot \"Plot\"\n"
                                    "window close plot\n"
                                    "error line 4: Das Fenster \"plot\" ist nicht offen\n" +
                                    kClosed);
    const Log expected = {"command 18", "size 300 184", "keydown A", "char a", "keydown X", "destroy"};
    EXPECT_EQ(ScriptedEvents(program.log), expected);
}

TEST(ScriptBackend, QuitEndsTheLoopWithItsCodeAndScreenDirectivesPinTheSize) {
    ToyProgram program;
    ScriptRun run("screen 800 600\nresize 800 600\nmenu 14\n");
    EXPECT_EQ(run.Run(program), 3);
    EXPECT_EQ(run.Backend().ScreenSize().width, 800);
    EXPECT_EQ(run.Backend().ExitStatus(), 0);
    const Log expected = {"size 784 580", "size 800 600", "command 14"};
    EXPECT_EQ(program.log, expected);
}

TEST(ScriptBackend, TitlesAndMessagesAreEscapedInTheTranscript) {
    ToyProgram program;
    program.main.commands[11] = [](Window& window) {
        MessageBox(&window, "Zeile 1\nZeile 2\t\"x\"", "Fehler \\ 1", Icon::Error);
    };
    WindowSpec spec = program.MainSpec();
    spec.title = "Meß \"Fenster\"\r";
    ScriptRun run("menu 11\n");
    CreateAppWindow(spec, program.main);
    RunEventLoop();
    EXPECT_EQ(run.Transcript(),
              "window open main \"Meß \\\"Fenster\\\"\\r\"\n"
              "message error \"Fehler \\\\ 1\" \"Zeile 1\\nZeile 2\\t\\\"x\\\"\"\n" +
                  std::string(kClosed));
}

// A stream that takes so many characters and then fails, as a full disk does.
class FillingBuffer final : public std::streambuf {
public:
    explicit FillingBuffer(std::size_t room) : room_(room) {}
    std::string taken;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || taken.size() >= room_)
            return traits_type::eof();
        taken += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t room_;
};

TEST(ScriptBackend, ATranscriptThatCannotBeWrittenEndsTheRunWithStatusTwo) {
    FillingBuffer buffer(std::string(kOpened).size() + 5);
    std::ostream out(&buffer);
    ScriptBackend backend(ReadScript("show clipboard\nmenu 11\nmenu 11\n"), out);
    InstallBackend(&backend);
    ToyProgram program;
    ::testing::internal::CaptureStderr();
    CreateAppWindow(program.MainSpec(), program.main);
    RunEventLoop();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    InstallBackend(nullptr);
    EXPECT_EQ(backend.ExitStatus(), 2);
    EXPECT_EQ(errors, "Die Mitschrift lässt sich nicht schreiben\n");
    EXPECT_FALSE(Contains(program.log, "command 11")) << "the script went on without its transcript";
}

struct SourceCase {
    const char* name;
    bool scriptExists;
    bool transcriptWritable;
    const char* stderrStart;
};

TEST(MakeScriptBackend, ReadsTheScriptUpFrontAndWritesTheTranscriptWhereAsked) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("rtx_script_backend_test_" + std::to_string(::getpid()));  // runs of other trees may overlap
    std::filesystem::create_directories(folder);
    const std::filesystem::path scriptPath = folder / "run.rtx";
    std::ofstream(scriptPath, std::ios::binary) << "show clipboard\r\n";
    const SourceCase cases[] = {
        {"script and transcript file", true, true, ""},
        {"missing script", false, true, "Das Skript \""},
        {"folder as script", true, false, "Die Mitschrift \""},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOptions options;
        options.scriptPath = c.scriptExists ? scriptPath.string() : (folder / "missing.rtx").string();
        options.transcriptPath = c.transcriptWritable ? (folder / "out.txt").string() : folder.string();
        ::testing::internal::CaptureStderr();
        std::unique_ptr<ScriptBackend> backend = MakeScriptBackend(options);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.substr(0, std::string(c.stderrStart).size()), c.stderrStart) << errors;
        ASSERT_EQ(backend != nullptr, errors.empty());
        if (!backend) continue;
        InstallBackend(backend.get());
        ToyProgram program;
        CreateAppWindow(program.MainSpec(), program.main);
        RunEventLoop();
        InstallBackend(nullptr);
        backend.reset();
        std::ifstream in(folder / "out.txt", std::ios::binary);
        const std::string transcript{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(transcript, std::string(kOpened) + "clipboard none\n" + kClosed);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ui::script
