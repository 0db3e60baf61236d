// Message boxes and file choosers wait for their script line.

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

struct FileChoice {
    bool made = false;
    std::optional<std::string> path;
};

Failure ChooseFileBy(const Action& action, FileChoice& choice) {
    if (!IsFileAction(action.kind)) return Misfit(action, "die Dateiauswahl wartet auf \"file\"");
    choice.made = true;
    if (action.kind == ActionKind::File) choice.path = action.text;
    return {};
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

std::optional<std::string> ScriptBackend::ChooseFile(const FileRequest& request) {
    if (RefusedWhilePainting("Dateiauswahl")) return std::nullopt;
    FileChoice choice;
    while (!choice.made) {
        const Action* action = NextAction();
        if (action == nullptr) break;
        Carry(*action, [&] { return ChooseFileBy(*action, choice); });
    }
    const std::string mode = request.mode == FileMode::Open ? "file open " : "file save ";
    transcript_.Write(mode + Quoted(request.filterText) + " " + Quoted(request.pattern) + " -> " +
                      (choice.path ? Quoted(*choice.path) : std::string("cancel")));
    return choice.path;
}

}  // namespace ui::script
