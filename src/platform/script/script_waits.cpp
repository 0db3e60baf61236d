// Message boxes and file choosers wait for their script line.

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "platform/script/script_backend.h"
#include "platform/script/script_backend_parts.h"

namespace ui::script {

namespace {

std::string_view IconName(Icon icon) {
    switch (icon) {
        case Icon::None:
            return "none";
        case Icon::Information:
            return "information";
        case Icon::Warning:
            return "warning";
        case Icon::Error:
            return "error";
        case Icon::Question:
            return "question";
    }
    return "none";
}

std::string_view AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return "ok";
        case Answer::Cancel:
            return "cancel";
        case Answer::Yes:
            return "yes";
        case Answer::No:
            return "no";
    }
    return "ok";
}

bool Offers(Buttons buttons, Answer answer) {
    switch (buttons) {
        case Buttons::Ok:
            return answer == Answer::Ok;
        case Buttons::OkCancel:
            return answer == Answer::Ok || answer == Answer::Cancel;
        case Buttons::YesNo:
            return answer == Answer::Yes || answer == Answer::No;
        case Buttons::YesNoCancel:
            return answer != Answer::Ok;
    }
    return false;
}

// What a box answers when the script has nothing more to say: Cancel, else No, else Ok.
Answer DefaultAnswer(Buttons buttons) {
    if (Offers(buttons, Answer::Cancel)) return Answer::Cancel;
    if (Offers(buttons, Answer::No)) return Answer::No;
    return Answer::Ok;
}

Failure AnswerMessage(const Action& action, std::string_view caption, Buttons buttons,
                      std::optional<Answer>& answer) {
    if (action.kind != ActionKind::Answer) {
        return Misfit(action, "die Meldung " + Quoted(caption) + " wartet auf \"answer\"");
    }
    if (!Offers(buttons, action.answer)) {
        return "Die Meldung " + Quoted(caption) + " bietet " + Quoted(AnswerName(action.answer)) +
               " nicht an";
    }
    answer = action.answer;
    return {};
}

struct PendingChoice {
    bool made = false;
    std::optional<std::string> path;
};

Failure ChooseFileBy(const Action& action, PendingChoice& choice) {
    if (!IsFileAction(action.kind)) return Misfit(action, "die Dateiauswahl wartet auf \"file\"");
    choice.made = true;
    if (action.kind == ActionKind::File) choice.path = action.text;
    return {};
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (end.size() > text.size()) return false;
    return std::equal(
        end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

// A script chooses a further file type by the extension of its path ("*.PNG"
// for bild.png); any other path keeps the request's own type, as before.
std::size_t FilterOfPath(const FileRequest& request, std::string_view path) {
    for (std::size_t i = 0; i < request.moreFilters.size(); ++i) {
        const std::string_view pattern = request.moreFilters[i].pattern;
        if (pattern.size() > 1 && pattern[0] == '*' && EndsWithIgnoringCase(path, pattern.substr(1))) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

Answer ScriptBackend::MessageBox(Window*, std::string_view text, std::string_view caption, Icon icon,
                                 Buttons buttons) {
    if (RefusedWhilePainting("Meldung " + Quoted(caption))) return DefaultAnswer(buttons);
    transcript_.Write("message " + std::string(IconName(icon)) + " " + Quoted(caption) + " " + Quoted(text));
    if (buttons == Buttons::Ok) return Answer::Ok;
    std::optional<Answer> answer;
    while (!answer) {
        const Action* action = NextAction();
        if (action == nullptr) {
            answer = DefaultAnswer(buttons);
            break;
        }
        Carry(*action, [&] { return AnswerMessage(*action, caption, buttons, answer); });
    }
    transcript_.Write("answer " + std::string(AnswerName(*answer)));
    return *answer;
}

std::optional<ChosenFile> ScriptBackend::ChooseFile(const FileRequest& request) {
    if (RefusedWhilePainting("Dateiauswahl")) return std::nullopt;
    PendingChoice choice;
    while (!choice.made) {
        const Action* action = NextAction();
        if (action == nullptr) break;
        Carry(*action, [&] { return ChooseFileBy(*action, choice); });
    }
    const std::string mode = request.mode == FileMode::Open ? "file open " : "file save ";
    transcript_.Write(mode + Quoted(request.filterText) + " " + Quoted(request.pattern) + " -> " +
                      (choice.path ? Quoted(*choice.path) : std::string("cancel")));
    if (!choice.path) return std::nullopt;
    return ChosenFile{*choice.path, FilterOfPath(request, *choice.path)};
}

}  // namespace ui::script
