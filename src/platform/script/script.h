#pragma once
// A script as the reader makes it: the start-up settings and the actions in
// order, each with its line. A line that could not be read stays in the list
// as an Invalid action, so the run reports it where it stands.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace ui::script {

enum class ActionKind {
    Invalid,      // text: the reason
    Window,       // text: the target's name
    Menu,         // numbers: id
    Key,          // keys
    Type,         // text
    Click,        // numbers: x y
    DoubleClick,  // numbers: x y
    Drag,         // numbers: x1 y1 x2 y2
    ScrollUp,
    ScrollDown,
    ScrollTo,  // numbers: position
    Button,    // numbers: id
    Resize,    // numbers: width height
    Set,       // numbers: id; text
    Check,     // numbers: id
    Uncheck,   // numbers: id
    Select,    // numbers: id, then the entries
    Press,     // numbers: id
    Answer,    // answer
    File,      // text: the path
    FileCancel,
    ShowDialog,
    ShowClipboard,
    ShowWindow,   // text: the window's name
    ShowDrawing,  // text: the window's name
    ShowState,    // text: the state view's name
};

struct Action {
    int line = 0;
    ActionKind kind = ActionKind::Invalid;
    std::vector<int> numbers;
    std::string text;
    std::vector<KeyEvent> keys;
    Answer answer = Answer::Ok;
};

enum class PrinterPresence { Default, None };

struct ScriptSettings {
    Size screen{1024, 768};
    PrinterPresence printer = PrinterPresence::Default;
};

struct Script {
    ScriptSettings settings;
    std::vector<Action> actions;
};

// The word that starts the action's line ("press", "scroll", "show").
std::string_view KeywordOf(ActionKind kind);

}  // namespace ui::script
