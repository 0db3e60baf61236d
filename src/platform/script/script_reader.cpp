#include "platform/script/script_reader.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "platform/script/failure.h"
#include "platform/script/key_names.h"
#include "platform/script/transcript.h"
#include "text/line_reader.h"
#include "text/utf8.h"

namespace ui::script {

namespace {

constexpr int kCoordinateMin = -32768;
constexpr int kCoordinateMax = 32767;
constexpr int kIdMax = 65535;
constexpr int kScreenMax = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The rest of a line, taken word by word or as one text.
class Words final {
public:
    explicit Words(std::string_view rest) : rest_(TrimLeft(rest)) {}

    bool AtEnd() const { return rest_.empty(); }

    std::string_view Next() {
        std::size_t end = 0;
        while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
        const std::string_view word = rest_.substr(0, end);
        rest_ = TrimLeft(rest_.substr(end));
        return word;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

std::optional<int> ParseInteger(std::string_view word, int minimum, int maximum) {
    if (word.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 10);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

// A TEXT argument: the rest of the line, or a quoted text with \" and \\ escapes
// (any other backslash stays as it is, so Windows paths need no doubling).
Failure ReadText(std::string_view rest, std::string& text) {
    rest = TrimRight(rest);
    if (rest.empty() || rest.front() != '"') {
        text = std::string(rest);
        return {};
    }
    text.clear();
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '"') {
            if (i + 1 != rest.size()) return "Text nach dem schließenden Anführungszeichen";
            return {};
        }
        if (c == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\')) {
            text += rest[++i];
        } else {
            text += c;
        }
    }
    return "Das Anführungszeichen wird nicht geschlossen";
}

enum class TextPresence { Required, Optional };

// Reads one action's arguments; knows the keyword for its messages.
class ArgumentReader final {
public:
    ArgumentReader(std::string_view keyword, std::string_view rest, Action& action)
        : keyword_(keyword), words_(rest), action_(action) {}

    Failure Numbers(int count, int minimum, int maximum) {
        for (int i = 0; i < count; ++i) {
            if (Failure failure = Number(minimum, maximum)) return failure;
        }
        return {};
    }

    Failure Number(int minimum, int maximum) {
        if (words_.AtEnd()) return TooFew();
        const std::string_view word = words_.Next();
        const std::optional<int> value = ParseInteger(word, minimum, maximum);
        if (!value) {
            return Quoted(word) + " ist keine ganze Zahl von " + std::to_string(minimum) + " bis " +
                   std::to_string(maximum);
        }
        action_.numbers.push_back(*value);
        return {};
    }

    Failure NumbersToEnd(int minimum, int maximum) {
        while (!words_.AtEnd()) {
            if (Failure failure = Number(minimum, maximum)) return failure;
        }
        return {};
    }

    Failure Name(std::string& name) {
        if (words_.AtEnd()) return TooFew();
        name = std::string(words_.Next());
        return {};
    }

    Failure Keys() {
        if (words_.AtEnd()) return TooFew();
        while (!words_.AtEnd()) {
            const std::string_view word = words_.Next();
            const std::optional<KeyEvent> key = ParseKey(word);
            if (!key) return "Unbekannte Taste " + Quoted(word);
            action_.keys.push_back(*key);
        }
        return {};
    }

    Failure Text(TextPresence presence) {
        if (presence == TextPresence::Required && words_.AtEnd()) return TooFew();
        return ReadText(words_.Rest(), action_.text);
    }

    std::string_view PeekRest() const { return words_.Rest(); }
    std::string_view NextWord() { return words_.Next(); }

    Failure End() const {
        if (!words_.AtEnd()) return "Zu viele Angaben für " + Quoted(keyword_) + ": " + Quoted(words_.Rest());
        return {};
    }

    Failure TooFew() const { return "Zu wenige Angaben für " + Quoted(keyword_); }

private:
    std::string_view keyword_;
    Words words_;
    Action& action_;
};

Failure ReadScroll(ArgumentReader& reader, Action& action) {
    const std::string_view how = reader.NextWord();
    if (how == "up") {
        action.kind = ActionKind::ScrollUp;
    } else if (how == "down") {
        action.kind = ActionKind::ScrollDown;
    } else if (how == "to") {
        action.kind = ActionKind::ScrollTo;
        if (Failure failure = reader.Number(kCoordinateMin, kCoordinateMax)) return failure;
    } else {
        return "\"scroll\" erwartet up, down oder to P";
    }
    return reader.End();
}

Failure ReadAnswer(ArgumentReader& reader, Action& action) {
    static constexpr std::array<std::pair<std::string_view, Answer>, 4> kAnswers = {{
        {"ok", Answer::Ok},
        {"cancel", Answer::Cancel},
        {"yes", Answer::Yes},
        {"no", Answer::No},
    }};
    const std::string_view word = reader.NextWord();
    for (const auto& [name, answer] : kAnswers) {
        if (word == name) {
            action.answer = answer;
            return reader.End();
        }
    }
    return "\"answer\" erwartet ok, cancel, yes oder no";
}

Failure ReadFile(ArgumentReader& reader, Action& action) {
    if (TrimRight(reader.PeekRest()) == "cancel") {
        action.kind = ActionKind::FileCancel;
        return {};
    }
    return reader.Text(TextPresence::Required);
}

Failure ReadShow(ArgumentReader& reader, Action& action) {
    std::string what;
    if (Failure failure = reader.Name(what)) return failure;
    if (what == "dialog") {
        action.kind = ActionKind::ShowDialog;
    } else if (what == "clipboard") {
        action.kind = ActionKind::ShowClipboard;
    } else if (what == "window") {
        action.kind = ActionKind::ShowWindow;
        if (Failure failure = reader.Name(action.text)) return failure;
    } else if (what == "drawing") {
        action.kind = ActionKind::ShowDrawing;
        if (Failure failure = reader.Name(action.text)) return failure;
    } else {
        action.kind = ActionKind::ShowState;
        action.text = std::move(what);
    }
    return reader.End();
}

// What the words after each keyword must be.
enum class Arguments {
    Name,          // window NAME
    Id,            // menu ID, button ID, check ID, ...
    Keys,          // key KEY...
    Text,          // type TEXT
    Point,         // click X Y
    TwoPoints,     // drag X1 Y1 X2 Y2
    Size,          // resize W H
    IdAndText,     // set ID TEXT
    IdAndEntries,  // select ID N...
    Scroll,
    Answer,
    File,
    Show,
};

struct ActionForm {
    std::string_view keyword;
    ActionKind kind;
    Arguments arguments;
};

constexpr std::array<ActionForm, 18> kForms = {{
    {"window", ActionKind::Window, Arguments::Name},
    {"menu", ActionKind::Menu, Arguments::Id},
    {"key", ActionKind::Key, Arguments::Keys},
    {"type", ActionKind::Type, Arguments::Text},
    {"click", ActionKind::Click, Arguments::Point},
    {"dblclick", ActionKind::DoubleClick, Arguments::Point},
    {"drag", ActionKind::Drag, Arguments::TwoPoints},
    {"scroll", ActionKind::ScrollDown, Arguments::Scroll},
    {"button", ActionKind::Button, Arguments::Id},
    {"resize", ActionKind::Resize, Arguments::Size},
    {"set", ActionKind::Set, Arguments::IdAndText},
    {"check", ActionKind::Check, Arguments::Id},
    {"uncheck", ActionKind::Uncheck, Arguments::Id},
    {"select", ActionKind::Select, Arguments::IdAndEntries},
    {"press", ActionKind::Press, Arguments::Id},
    {"answer", ActionKind::Answer, Arguments::Answer},
    {"file", ActionKind::File, Arguments::File},
    {"show", ActionKind::ShowState, Arguments::Show},
}};

Failure ReadArguments(Arguments arguments, ArgumentReader& reader, Action& action) {
    Failure failure;
    switch (arguments) {
        case Arguments::Name:
            failure = reader.Name(action.text);
            break;
        case Arguments::Id:
            failure = reader.Number(0, kIdMax);
            break;
        case Arguments::Keys:
            return reader.Keys();
        case Arguments::Text:
            return reader.Text(TextPresence::Required);
        case Arguments::Point:
            failure = reader.Numbers(2, kCoordinateMin, kCoordinateMax);
            break;
        case Arguments::TwoPoints:
            failure = reader.Numbers(4, kCoordinateMin, kCoordinateMax);
            break;
        case Arguments::Size:
            failure = reader.Numbers(2, 0, kCoordinateMax);
            break;
        case Arguments::IdAndText:
            if (Failure idFailure = reader.Number(0, kIdMax)) return idFailure;
            return reader.Text(TextPresence::Optional);
        case Arguments::IdAndEntries:
            if (Failure idFailure = reader.Number(0, kIdMax)) return idFailure;
            return reader.NumbersToEnd(0, kIdMax);
        case Arguments::Scroll:
            return ReadScroll(reader, action);
        case Arguments::Answer:
            return ReadAnswer(reader, action);
        case Arguments::File:
            return ReadFile(reader, action);
        case Arguments::Show:
            return ReadShow(reader, action);
    }
    if (failure) return failure;
    return reader.End();
}

// Start-up settings: allowed only before the first action.
Failure ReadDirective(std::string_view keyword, std::string_view rest, ScriptSettings& settings) {
    Action numbers;
    ArgumentReader reader(keyword, rest, numbers);
    if (keyword == "screen") {
        if (Failure failure = reader.Numbers(2, 1, kScreenMax)) return failure;
        if (Failure failure = reader.End()) return failure;
        settings.screen = {numbers.numbers[0], numbers.numbers[1]};
        return {};
    }
    if (reader.NextWord() != "none") return "\"printer\" erwartet none";
    if (Failure failure = reader.End()) return failure;
    settings.printer = PrinterPresence::None;
    return {};
}

bool IsDirective(std::string_view keyword) { return keyword == "screen" || keyword == "printer"; }

Action InvalidAction(std::string reason) {
    Action action;
    action.text = std::move(reason);
    return action;
}

Action ReadAction(std::string_view keyword, std::string_view rest) {
    for (const ActionForm& form : kForms) {
        if (form.keyword != keyword) continue;
        Action action;
        action.kind = form.kind;
        ArgumentReader reader(keyword, rest, action);
        if (Failure failure = ReadArguments(form.arguments, reader, action)) return InvalidAction(*failure);
        return action;
    }
    return InvalidAction("Unbekannte Aktion " + Quoted(keyword));
}

class ScriptBuilder final {
public:
    void AddLine(int number, std::string_view line) {
        line = TrimLeft(line);
        if (line.empty() || line.front() == '#') return;
        Words words(line);
        const std::string_view keyword = words.Next();
        if (!IsDirective(keyword)) {
            Add(number, ReadAction(keyword, words.Rest()));
        } else if (Failure failure = Directive(keyword, words.Rest())) {
            Add(number, InvalidAction(std::move(*failure)));
        }
    }

    void AddTooLong(int number) {
        Add(number,
            InvalidAction("Die Zeile ist länger als " + std::to_string(rtx::kMaxLineBytes) + " Bytes"));
    }

    Script Take() { return std::move(script_); }

private:
    Failure Directive(std::string_view keyword, std::string_view rest) {
        if (!script_.actions.empty()) return Quoted(keyword) + " ist nur am Anfang des Skripts erlaubt";
        return ReadDirective(keyword, rest, script_.settings);
    }

    void Add(int number, Action action) {
        action.line = number;
        script_.actions.push_back(std::move(action));
    }

    Script script_;
};

}  // namespace

Script ReadScript(std::string_view bytes) {
    const std::string text = utf8::DecodeWithFallback(bytes);
    std::string_view rest = rtx::WithoutByteOrderMark(text);
    ScriptBuilder builder;
    int number = 0;
    while (!rest.empty()) {
        rtx::TextLine line = rtx::TakeLine(rest);
        ++number;
        if (!line.cut) {
            builder.AddLine(number, line.text);
            continue;
        }
        builder.AddTooLong(number);
        while (line.cut) line = rtx::TakeLine(rest);
    }
    return builder.Take();
}

std::string_view KeywordOf(ActionKind kind) {
    switch (kind) {
        case ActionKind::ScrollUp:
        case ActionKind::ScrollTo:
            return "scroll";
        case ActionKind::FileCancel:
            return "file";
        case ActionKind::ShowDialog:
        case ActionKind::ShowClipboard:
        case ActionKind::ShowWindow:
        case ActionKind::ShowDrawing:
            return "show";
        case ActionKind::Invalid:
            return "";
        default:
            break;
    }
    for (const ActionForm& form : kForms) {
        if (form.kind == kind) return form.keyword;
    }
    return "";
}

}  // namespace ui::script
