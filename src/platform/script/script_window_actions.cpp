// The window actions of a script, delivered as the events of a real keyboard
// and mouse.

#include <algorithm>

#include "platform/script/key_names.h"
#include "platform/script/script_backend.h"
#include "platform/script/script_backend_parts.h"
#include "text/utf8.h"

namespace ui::script {

namespace {

constexpr int kDragSteps = 4;

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

int UpperCaseKey(char32_t c) {
    if (c >= U'a' && c <= U'z') return static_cast<int>(c - U'a' + U'A');
    return static_cast<int>(c);
}

bool Inside(Point point, Size client) {
    return point.x >= 0 && point.y >= 0 && point.x < client.width && point.y < client.height;
}

std::vector<MouseEvent> MouseSequence(const Action& action) {
    const std::vector<int>& n = action.numbers;
    const Point from{n[0], n[1]};
    const auto event = [](MouseAction what, Point where, bool held) {
        return MouseEvent{what, MouseButton::Left, where, held};
    };
    switch (action.kind) {
        case ActionKind::Click:
            return {event(MouseAction::Press, from, true), event(MouseAction::Release, from, false)};
        case ActionKind::DoubleClick:
            return {event(MouseAction::Press, from, true), event(MouseAction::Release, from, false),
                    event(MouseAction::DoubleClick, from, true), event(MouseAction::Release, from, false)};
        default:
            break;
    }
    const Point to{n[2], n[3]};
    std::vector<MouseEvent> events{event(MouseAction::Press, from, true)};
    for (int step = 1; step <= kDragSteps; ++step) {
        const Point along{from.x + (to.x - from.x) * step / kDragSteps,
                          from.y + (to.y - from.y) * step / kDragSteps};
        events.push_back(event(MouseAction::Move, along, true));
    }
    events.push_back(event(MouseAction::Release, to, false));
    // The hand moves on after letting go, as a real one does.
    events.push_back(event(MouseAction::Move, to, false));
    return events;
}

}  // namespace

Failure ScriptBackend::PerformOnWindow(const Action& action, ScriptWindow& window) {
    switch (action.kind) {
        case ActionKind::Menu:
            return SendMenu(window, action.numbers[0]);
        case ActionKind::Key:
            SendKeys(window, action.keys);
            return {};
        case ActionKind::Type:
            SendText(window, action.text);
            return {};
        case ActionKind::ScrollUp:
        case ActionKind::ScrollDown:
        case ActionKind::ScrollTo:
            SendScroll(window, action);
            return {};
        case ActionKind::Resize:
            return SendResize(window, action);
        default:
            return SendMouse(window, action);
    }
}

Failure ScriptBackend::SendMenu(ScriptWindow& window, int id) {
    const Menu* menu = window.Spec().menu;
    if (menu == nullptr) return "Das Fenster " + Quoted(window.Name()) + " hat kein Menü";
    if (FindMenuCommand(*menu, id) == nullptr) {
        return "Das Menü von " + Quoted(window.Name()) + " hat keinen Befehl " + Number(id);
    }
    window.Procedure().OnCommand(window, id);
    return {};
}

// A key's events go on after a dialog it opened has ended, as long as the window lives.
void ScriptBackend::SendKeys(ScriptWindow& window, const std::vector<KeyEvent>& keys) {
    for (const KeyEvent& key : keys) {
        if (!window.IsAlive()) return;
        window.Procedure().OnKeyDown(window, key);
        const std::optional<char32_t> character = KeyCharacter(key);
        if (character && window.IsAlive()) window.Procedure().OnChar(window, *character);
    }
}

void ScriptBackend::SendText(ScriptWindow& window, std::string_view text) {
    for (const char32_t c : utf8::CodePoints(text)) {
        if (!window.IsAlive()) return;
        if (IsAsciiLetterOrDigit(c))
            window.Procedure().OnKeyDown(window, KeyEvent{UpperCaseKey(c), Modifier::None});
        if (window.IsAlive()) window.Procedure().OnChar(window, c);
    }
}

Failure ScriptBackend::SendMouse(ScriptWindow& window, const Action& action) {
    const Point start{action.numbers[0], action.numbers[1]};
    const Size client = window.ClientSize();
    if (!Inside(start, client)) {
        return "Der Punkt " + Number(start.x) + " " + Number(start.y) + " liegt nicht im Fenster " +
               Quoted(window.Name()) + " (" + Number(client.width) + " x " + Number(client.height) + ")";
    }
    for (const MouseEvent& event : MouseSequence(action)) {
        if (!window.IsAlive()) break;
        window.Procedure().OnMouse(window, event);
    }
    return {};
}

void ScriptBackend::SendScroll(ScriptWindow& window, const Action& action) {
    ScrollEvent event;
    event.orientation =
        window.Spec().scrollBars == ScrollBars::Horizontal ? Orientation::Horizontal : Orientation::Vertical;
    if (action.kind == ActionKind::ScrollUp) {
        event.action = ScrollAction::LineUp;
    } else if (action.kind == ActionKind::ScrollDown) {
        event.action = ScrollAction::LineDown;
    } else {
        event.action = ScrollAction::ThumbPosition;
        event.position = window.ClampedScrollPosition(event.orientation, action.numbers[0]);
    }
    window.Procedure().OnScroll(window, event);
}

Failure ScriptBackend::SendResize(ScriptWindow& window, const Action& action) {
    const Size size{action.numbers[0], action.numbers[1]};
    if (size.width > settings_.screen.width || size.height > settings_.screen.height) {
        return "Die Größe " + Number(size.width) + " x " + Number(size.height) +
               " passt nicht auf den Bildschirm (" + Number(settings_.screen.width) + " x " +
               Number(settings_.screen.height) + ")";
    }
    window.Resize(size);
    return {};
}

Failure ScriptBackend::PressRowButton(const Action& action) {
    ScriptDialog* row = target_.empty() ? nullptr : FindRow(target_);
    if (row != nullptr) return row->Press(action.numbers[0]);
    if (FindWindow(target_) != nullptr) {
        return "Das Fenster " + Quoted(DisplayName(target_)) + " ist keine Knopfleiste";
    }
    return NotOpen(target_);
}

}  // namespace ui::script
