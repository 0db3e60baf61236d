#include "platform/script/script_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::script {
namespace {

struct FormCase {
    const char* name;
    const char* line;
    ActionKind kind;
    std::vector<int> numbers;
    std::string text;
};

TEST(ReadScript, ReadsEveryActionForm) {
    const FormCase cases[] = {
        {"window", "window messwert", ActionKind::Window, {}, "messwert"},
        {"menu", "menu 102", ActionKind::Menu, {102}, ""},
        {"type keeps inner blanks", "type  CuSO4 * 5H2O  ", ActionKind::Type, {}, "CuSO4 * 5H2O"},
        {"click", "click 10 -20", ActionKind::Click, {10, -20}, ""},
        {"dblclick", "dblclick 0 0", ActionKind::DoubleClick, {0, 0}, ""},
        {"drag", "drag 1 2 300 400", ActionKind::Drag, {1, 2, 300, 400}, ""},
        {"scroll up", "scroll up", ActionKind::ScrollUp, {}, ""},
        {"scroll down", "scroll down", ActionKind::ScrollDown, {}, ""},
        {"scroll to", "scroll to 17", ActionKind::ScrollTo, {17}, ""},
        {"button", "button 5", ActionKind::Button, {5}, ""},
        {"resize", "resize 640 480", ActionKind::Resize, {640, 480}, ""},
        {"set", "set 101 H2O", ActionKind::Set, {101}, "H2O"},
        {"set without text clears", "set 101", ActionKind::Set, {101}, ""},
        {"check", "check 7", ActionKind::Check, {7}, ""},
        {"uncheck", "uncheck 7", ActionKind::Uncheck, {7}, ""},
        {"select several", "select 110 0 2 5", ActionKind::Select, {110, 0, 2, 5}, ""},
        {"select none", "select 110", ActionKind::Select, {110}, ""},
        {"press", "press 1", ActionKind::Press, {1}, ""},
        {"file", "file equ/h2o.equ", ActionKind::File, {}, "equ/h2o.equ"},
        {"file named cancel in quotes", "file \"cancel\"", ActionKind::File, {}, "cancel"},
        {"file cancel", "file cancel", ActionKind::FileCancel, {}, ""},
        {"show dialog", "show dialog", ActionKind::ShowDialog, {}, ""},
        {"show clipboard", "show clipboard", ActionKind::ShowClipboard, {}, ""},
        {"show window", "show window plot", ActionKind::ShowWindow, {}, "plot"},
        {"show state", "show workpad", ActionKind::ShowState, {}, "workpad"},
        {"indented", "   \tpress 2", ActionKind::Press, {2}, ""},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Script script = ReadScript(c.line);
        ASSERT_EQ(script.actions.size(), 1u);
        const Action& action = script.actions[0];
        EXPECT_EQ(action.kind, c.kind) << action.text;
        EXPECT_EQ(action.numbers, c.numbers);
        EXPECT_EQ(action.text, c.text);
        EXPECT_EQ(action.line, 1);
    }
}

TEST(ReadScript, ReadsAnswersAndKeysWithCtrl) {
    const Script script =
        ReadScript("answer yes\nanswer cancel\nkey Ctrl+M enter F12 numpad7 Period ctrl+f1 z 0\n");
    ASSERT_EQ(script.actions.size(), 3u);
    EXPECT_EQ(script.actions[0].answer, Answer::Yes);
    EXPECT_EQ(script.actions[1].answer, Answer::Cancel);
    const std::vector<KeyEvent>& keys = script.actions[2].keys;
    const std::vector<std::pair<int, Modifier>> expected = {
        {'M', Modifier::Ctrl},         {vk::Enter, Modifier::None},
        {vk::F1 + 11, Modifier::None}, {vk::Numpad0 + 7, Modifier::None},
        {vk::Period, Modifier::None},  {vk::F1, Modifier::Ctrl},
        {'Z', Modifier::None},         {'0', Modifier::None},
    };
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keys[i].virtualKey, expected[i].first);
        EXPECT_EQ(keys[i].modifier, expected[i].second);
    }
}

struct TextCase {
    const char* name;
    const char* line;
    const char* text;
};

TEST(ReadScript, TextsRunToTheLineEndOrAreQuoted) {
    const TextCase cases[] = {
        {"hash is part of the text", "type a # b", "a # b"},
        {"quotes keep end blanks", "type \"  x  \"", "  x  "},
        {"escaped quote and backslash", R"(type "say \"hi\" \\ ok")", R"(say "hi" \ ok)"},
        {"other backslashes stay", R"(file "RTX_HELP\MESSWERT.HLP")", R"(RTX_HELP\MESSWERT.HLP)"},
        {"unquoted text keeps its quotes inside", R"(type a "b" c)", R"(a "b" c)"},
        {"empty quoted text", "type \"\"", ""},
        {"blanks after the closing quote", "set 5 \"x\"   ", "x"},
        {"crlf line end", "type abc\r\n", "abc"},
        {"utf-8 kept", "type Meßwert", "Meßwert"},
        {"windows-1252 byte becomes utf-8", "type Me\xDFwert \x80", "Meßwert €"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Script script = ReadScript(c.line);
        ASSERT_EQ(script.actions.size(), 1u);
        EXPECT_NE(script.actions[0].kind, ActionKind::Invalid) << script.actions[0].text;
        EXPECT_EQ(script.actions[0].text, c.text);
    }
}

TEST(ReadScript, SkipsCommentsAndBlankLinesButCountsThem) {
    const Script script =
        ReadScript("\xEF\xBB\xBF# a comment\r\n\r\n   # indented comment\n\t\nmenu 1\r\npress 2");
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[0].line, 5);
    EXPECT_EQ(script.actions[1].line, 6);
}

TEST(ReadScript, CrAloneEndsALineAndAnOverlongLineIsRefusedWhole) {
    const Script script = ReadScript("menu 1\rpress 2\r\rmenu " + std::string(70000, '1') + "\rpress 3");
    ASSERT_EQ(script.actions.size(), 4u);
    EXPECT_EQ(script.actions[1].line, 2);
    EXPECT_EQ(script.actions[2].kind, ActionKind::Invalid);
    EXPECT_EQ(script.actions[2].line, 4);
    EXPECT_EQ(script.actions[2].text, "Die Zeile ist länger als 65536 Bytes");
    EXPECT_EQ(script.actions[3].line, 5);
    EXPECT_EQ(script.actions[3].numbers, std::vector<int>{3});
}

TEST(ReadScript, ReadsDirectivesOnlyAtTheStart) {
    const Script script = ReadScript("# settings\nscreen 800 600\nprinter none\nmenu 1\nscreen 640 480\n");
    EXPECT_EQ(script.settings.screen.width, 800);
    EXPECT_EQ(script.settings.screen.height, 600);
    EXPECT_EQ(script.settings.printer, PrinterPresence::None);
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[1].kind, ActionKind::Invalid);
    EXPECT_EQ(script.actions[1].line, 5);
    EXPECT_EQ(script.actions[1].text, "\"screen\" ist nur am Anfang des Skripts erlaubt");
    EXPECT_EQ(ReadScript("").settings.printer, PrinterPresence::Default);
    EXPECT_EQ(ReadScript("").settings.screen.width, 1024);
}

struct BadCase {
    const char* name;
    const char* script;
    int line;
    const char* reason;
};

TEST(ReadScript, TurnsBadLinesIntoReasonsAtTheirLines) {
    const BadCase cases[] = {
        {"unknown action", "menu 1\nfly away", 2, "Unbekannte Aktion \"fly\""},
        {"keywords are lower case", "MENU 1", 1, "Unbekannte Aktion \"MENU\""},
        {"missing id", "press", 1, "Zu wenige Angaben für \"press\""},
        {"missing coordinate", "click 5", 1, "Zu wenige Angaben für \"click\""},
        {"extra word", "\n\nmenu 1 2", 3, "Zu viele Angaben für \"menu\": \"2\""},
        {"not a number", "menu 0x10", 1, "\"0x10\" ist keine ganze Zahl von 0 bis 65535"},
        {"negative id", "press -1", 1, "\"-1\" ist keine ganze Zahl von 0 bis 65535"},
        {"coordinate too far", "click 40000 1", 1, "\"40000\" ist keine ganze Zahl von -32768 bis 32767"},
        {"number overflow", "menu 99999999999999999999", 1,
         "\"99999999999999999999\" ist keine ganze Zahl von 0 bis 65535"},
        {"negative size", "resize -5 10", 1, "\"-5\" ist keine ganze Zahl von 0 bis 32767"},
        {"unknown key", "key Enter Foo", 1, "Unbekannte Taste \"Foo\""},
        {"no key", "key", 1, "Zu wenige Angaben für \"key\""},
        {"F13 is no key", "key F13", 1, "Unbekannte Taste \"F13\""},
        {"ctrl alone is no key", "key Ctrl+", 1, "Unbekannte Taste \"Ctrl+\""},
        {"type needs a text", "type   ", 1, "Zu wenige Angaben für \"type\""},
        {"file needs a path", "file", 1, "Zu wenige Angaben für \"file\""},
        {"open quote", "type \"abc", 1, "Das Anführungszeichen wird nicht geschlossen"},
        {"escaped last quote", R"(type "abc\")", 1, "Das Anführungszeichen wird nicht geschlossen"},
        {"text after quote", "set 1 \"a\" b", 1, "Text nach dem schließenden Anführungszeichen"},
        {"bad scroll", "scroll left", 1, "\"scroll\" erwartet up, down oder to P"},
        {"scroll to without position", "scroll to", 1, "Zu wenige Angaben für \"scroll\""},
        {"bad answer", "answer maybe", 1, "\"answer\" erwartet ok, cancel, yes oder no"},
        {"show without name", "show", 1, "Zu wenige Angaben für \"show\""},
        {"show window without name", "show window", 1, "Zu wenige Angaben für \"show\""},
        {"show with extra", "show dialog now", 1, "Zu viele Angaben für \"show\": \"now\""},
        {"window without name", "window", 1, "Zu wenige Angaben für \"window\""},
        {"bad printer", "printer laser", 1, "\"printer\" erwartet none"},
        {"screen too small", "screen 0 768", 1, "\"0\" ist keine ganze Zahl von 1 bis 4096"},
        {"screen too large", "screen 1024 5000", 1, "\"5000\" ist keine ganze Zahl von 1 bis 4096"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Script script = ReadScript(c.script);
        ASSERT_FALSE(script.actions.empty());
        const Action& action = script.actions.back();
        EXPECT_EQ(action.kind, ActionKind::Invalid);
        EXPECT_EQ(action.line, c.line);
        EXPECT_EQ(action.text, c.reason);
    }
}

}  // namespace
}  // namespace ui::script
