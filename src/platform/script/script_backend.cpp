#include "platform/script/script_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>

#include "platform/script/key_names.h"
#include "platform/script/recording_painter.h"
#include "platform/script/script_reader.h"
#include "text/utf8.h"

namespace ui::script {

namespace {

constexpr int kDragSteps = 4;
constexpr int kCancelId = 2;
constexpr int kPrinterLeadingTwips = 40;

std::string Number(int value) { return std::to_string(value); }

std::string DisplayName(const std::string& name) { return name.empty() ? "main" : name; }

Failure Misfit(const Action& action, const std::string& situation) {
    return Quoted(KeywordOf(action.kind)) + " passt nicht: " + situation;
}

bool IsAnywhereAction(ActionKind kind) {
    switch (kind) {
        case ActionKind::Window:
        case ActionKind::ShowDialog:
        case ActionKind::ShowClipboard:
        case ActionKind::ShowWindow:
        case ActionKind::ShowState:
            return true;
        default:
            return false;
    }
}

bool IsDialogAction(ActionKind kind) {
    switch (kind) {
        case ActionKind::Set:
        case ActionKind::Check:
        case ActionKind::Uncheck:
        case ActionKind::Select:
        case ActionKind::Press:
            return true;
        default:
            return false;
    }
}

bool IsFileAction(ActionKind kind) { return kind == ActionKind::File || kind == ActionKind::FileCancel; }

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
    return events;
}

std::string PositionedText(Point position, std::string_view text) {
    return "| " + Number(position.x) + " " + Number(position.y) + " " + Quoted(text);
}

}  // namespace

ScriptBackend::ScriptBackend(Script script, std::ostream& transcript)
    : transcript_(transcript), settings_(script.settings), actions_(std::move(script.actions)) {}

ScriptBackend::ScriptBackend(Script script, std::unique_ptr<std::ostream> transcript)
    : ScriptBackend(std::move(script), *transcript) {
    ownedStream_ = std::move(transcript);
}

ScriptBackend::~ScriptBackend() = default;

void ScriptBackend::AddStateView(std::string name, std::function<std::vector<std::string>()> lines) {
    stateViews_[std::move(name)] = std::move(lines);
}

// ---- the script's course ----

bool ScriptBackend::ProgramEnding() const {
    return quitRequested_ || (mainWindow_ != nullptr && !mainWindow_->IsAlive());
}

bool ScriptBackend::TranscriptLost() {
    if (!transcript_.Failed()) return false;
    if (!transcriptLossReported_) {
        transcriptLossReported_ = true;
        const int error = transcript_.FailureError();
        std::cerr << "Die Mitschrift lässt sich nicht schreiben" << (error != 0 ? ": " : "")
                  << (error != 0 ? std::strerror(error) : "") << "\n";
    }
    exitStatus_ = 2;
    scriptOver_ = true;
    return true;
}

const Action* ScriptBackend::NextAction() {
    if (TranscriptLost() || scriptOver_ || ProgramEnding()) return nullptr;
    if (next_ >= actions_.size()) {
        scriptOver_ = true;
        return nullptr;
    }
    return &actions_[next_++];
}

void ScriptBackend::Fail(const Action& action, const std::string& reason) {
    transcript_.Write("error line " + Number(action.line) + ": " + reason);
    exitStatus_ = 2;
    scriptOver_ = true;
}

template <typename Perform>
void ScriptBackend::Carry(const Action& action, Perform perform) {
    Failure failure;
    if (action.kind == ActionKind::Invalid) {
        failure = action.text;
    } else if (IsAnywhereAction(action.kind)) {
        failure = PerformAnywhere(action);
    } else {
        failure = perform();
    }
    if (failure) Fail(action, *failure);
}

void ScriptBackend::ReportUnusedActions() {
    if (!scriptOver_ && next_ < actions_.size()) Fail(actions_[next_], "Das Programm ist schon beendet");
}

// ---- windows ----

Window* ScriptBackend::CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure) {
    const Size client =
        spec.rect ? Size{std::max(spec.rect->width, 0), std::max(spec.rect->height, 0)} : settings_.screen;
    windows_.push_back(std::make_unique<ScriptWindow>(
        spec, procedure, client, transcript_, [this](ScriptWindow& window) { DestroyOwnedBy(window); }));
    ScriptWindow* window = windows_.back().get();
    if (mainWindow_ == nullptr && spec.owner == nullptr) mainWindow_ = window;
    transcript_.Write("window open " + window->Name() + " " + Quoted(spec.title));
    procedure.OnCreate(*window);
    if (window->IsAlive()) procedure.OnSize(*window, window->ClientSize());
    return window;
}

int ScriptBackend::RunEventLoop() {
    while (!ProgramEnding()) {
        ReleaseDestroyed();
        const Action* action = NextAction();
        if (action == nullptr) {
            CloseMainWindowAtEnd();
            break;
        }
        Carry(*action, [&] { return PerformIdle(*action); });
    }
    ReportUnusedActions();
    TranscriptLost();
    return quitCode_;
}

void ScriptBackend::Quit(int exitCode) {
    quitRequested_ = true;
    quitCode_ = exitCode;
}

// A program that refuses to close at the end of its script is closed all the same.
void ScriptBackend::CloseMainWindowAtEnd() {
    if (mainWindow_ == nullptr || !mainWindow_->IsAlive()) return;
    mainWindow_->Procedure().OnClose(*mainWindow_);
    if (mainWindow_->IsAlive()) mainWindow_->Destroy();
}

void ScriptBackend::DestroyOwnedBy(const Window& owner) {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        ScriptWindow* window = windows_[i].get();
        if (window->IsAlive() && window->Spec().owner == &owner) window->Destroy();
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ScriptDialog* row = rows_[i].get();
        if (!row->Ended() && row->Owner() == &owner) row->End(0);
    }
    for (ScriptDialog* dialog : modalDialogs_) {
        if (!dialog->Ended() && dialog->Owner() == &owner) dialog->End(kCancelId);
    }
}

// Only at the top of the event loop: no procedure is running, so no one still holds a destroyed window.
void ScriptBackend::ReleaseDestroyed() {
    std::erase_if(windows_, [this](const std::unique_ptr<ScriptWindow>& window) {
        return !window->IsAlive() && window.get() != mainWindow_;
    });
    std::erase_if(rows_, [](const std::unique_ptr<ScriptDialog>& row) { return row->Ended(); });
}

ScriptWindow* ScriptBackend::FindWindow(const std::string& name) const {
    if (name.empty()) return mainWindow_ != nullptr && mainWindow_->IsAlive() ? mainWindow_ : nullptr;
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if ((*window)->IsAlive() && (*window)->Name() == name) return window->get();
    }
    return nullptr;
}

ScriptDialog* ScriptBackend::FindRow(const std::string& name) const {
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        if (!(*row)->Ended() && (*row)->ScriptName() == name) return row->get();
    }
    return nullptr;
}

Failure ScriptBackend::NotOpen(const std::string& name) const {
    if (!name.empty() && FindRow(name) != nullptr) {
        return "Die Knopfleiste " + Quoted(name) + " nimmt nur \"button\" an";
    }
    return "Das Fenster " + Quoted(DisplayName(name)) + " ist nicht offen";
}

// ---- actions ----

Failure ScriptBackend::PerformAnywhere(const Action& action) {
    switch (action.kind) {
        case ActionKind::Window:
            if (FindWindow(action.text) == nullptr && FindRow(action.text) == nullptr) {
                return "Das Fenster " + Quoted(action.text) + " ist nicht offen";
            }
            target_ = action.text;
            return {};
        case ActionKind::ShowDialog:
            return ShowDialog();
        case ActionKind::ShowClipboard:
            transcript_.Write("clipboard " + (clipboard_ ? Quoted(*clipboard_) : std::string("none")));
            return {};
        case ActionKind::ShowWindow:
            return ShowWindow(action.text);
        default:
            return ShowState(action.text);
    }
}

Failure ScriptBackend::PerformIdle(const Action& action) {
    if (action.kind == ActionKind::Button) return PressRowButton(action);
    if (IsDialogAction(action.kind)) return Misfit(action, "es ist kein Dialog offen");
    if (action.kind == ActionKind::Answer) return Misfit(action, "es ist keine Meldung offen");
    if (IsFileAction(action.kind)) return Misfit(action, "es ist keine Dateiauswahl offen");
    ScriptWindow* window = FindWindow(target_);
    if (window == nullptr) return NotOpen(target_);
    return PerformOnWindow(action, *window);
}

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

Failure ScriptBackend::PerformInDialog(const Action& action, ScriptDialog& dialog) {
    const std::vector<int>& n = action.numbers;
    switch (action.kind) {
        case ActionKind::Set:
            return dialog.TypeText(n[0], action.text);
        case ActionKind::Check:
            return dialog.Click(n[0], CheckState::Checked);
        case ActionKind::Uncheck:
            return dialog.Click(n[0], CheckState::Unchecked);
        case ActionKind::Select:
            return dialog.Select(n[0], std::vector<int>(n.begin() + 1, n.end()));
        case ActionKind::Press:
            return dialog.Press(n[0]);
        case ActionKind::Key:
            return DialogKeys(action.keys, dialog);
        case ActionKind::Button:
            return PressRowButton(action);
        case ActionKind::Answer:
            return Misfit(action, "es ist keine Meldung offen, sondern der Dialog " + dialog.Template().name);
        default:
            return Misfit(action, "der Dialog " + dialog.Template().name + " ist offen");
    }
}

Failure ScriptBackend::DialogKeys(const std::vector<KeyEvent>& keys, ScriptDialog& dialog) {
    for (const KeyEvent& key : keys) {
        if (dialog.Ended()) return "Taste " + KeyName(key) + ": der Dialog ist schon geschlossen";
        const bool plain = key.modifier == Modifier::None;
        if (plain && key.virtualKey == vk::Enter) {
            if (Failure failure = dialog.PressByKey(dialog.EnterButton())) return failure;
        } else if (plain && key.virtualKey == vk::Escape) {
            if (Failure failure = dialog.PressByKey(kCancelId)) return failure;
        } else {
            return "Taste " + KeyName(key) + ": im Dialog " + dialog.Template().name +
                   " gehen nur Enter und Escape";
        }
    }
    return {};
}

// ---- dialogs ----

Point ScriptBackend::CentredOnScreen(Size dialogUnits) const {
    const BaseUnits units;
    const int width = dialogUnits.width * units.horizontal / 4;
    const int height = dialogUnits.height * units.vertical / 8;
    return {std::max((settings_.screen.width - width) / 2, 0),
            std::max((settings_.screen.height - height) / 2, 0)};
}

int ScriptBackend::RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                                  Window* owner) {
    ScriptDialog dialog(dialogTemplate, procedure, DialogMode::Modal, owner,
                        CentredOnScreen(dialogTemplate.size), transcript_);
    const bool resultList = dialogTemplate.role == DialogRole::ResultList;
    if (!resultList)
        transcript_.Write("dialog " + dialogTemplate.name + " " + Quoted(dialogTemplate.caption));
    modalDialogs_.push_back(&dialog);
    procedure.OnInit(dialog);
    if (resultList) {
        transcript_.Write("workpad " + std::string(procedure.Name()));
        for (const std::string& entry : dialog.FirstListEntries()) transcript_.WriteListing(entry);
    }
    while (!dialog.Ended()) {
        const Action* action = NextAction();
        if (action == nullptr) {
            CancelAtEnd(dialog);
            break;
        }
        Carry(*action, [&] { return PerformInDialog(*action, dialog); });
    }
    modalDialogs_.pop_back();
    return dialog.Result();
}

void ScriptBackend::CancelAtEnd(ScriptDialog& dialog) {
    dialog.Procedure().OnCommand(dialog, kCancelId, Notification::Clicked);
    if (!dialog.Ended()) dialog.End(kCancelId);
}

DialogHandle* ScriptBackend::CreateModelessDialog(const DialogTemplate& dialogTemplate,
                                                  DialogProcedure& procedure, Window* owner,
                                                  Placement placement, Point position) {
    const BaseUnits units;
    const Point topLeft = placement == Placement::ChildTopLeft
                              ? Point{0, 0}
                              : Point{position.x * units.horizontal / 4, position.y * units.vertical / 8};
    rows_.push_back(std::make_unique<ScriptDialog>(dialogTemplate, procedure, DialogMode::Modeless, owner,
                                                   topLeft, transcript_));
    ScriptDialog* row = rows_.back().get();
    procedure.OnInit(*row);
    return row;
}

// ---- the other waits ----

Answer ScriptBackend::MessageBox(Window*, std::string_view text, std::string_view caption, Icon icon,
                                 Buttons buttons) {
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

// ---- what the user sees ----

Failure ScriptBackend::ShowDialog() {
    if (modalDialogs_.empty()) return "Es ist kein Dialog offen";
    const ScriptDialog& dialog = *modalDialogs_.back();
    transcript_.Write("show dialog " + dialog.Template().name);
    for (const std::string& line : dialog.Describe()) transcript_.Write(line);
    return {};
}

Failure ScriptBackend::ShowWindow(const std::string& name) {
    if (ScriptWindow* window = FindWindow(name)) {
        RecordingPainter painter;
        window->Procedure().OnPaint(*window, painter);
        transcript_.Write("show window " + name);
        for (const DrawnText& drawn : painter.Texts())
            transcript_.Write(PositionedText(drawn.topLeft, drawn.text));
        return {};
    }
    if (ScriptDialog* row = FindRow(name)) {
        transcript_.Write("show window " + name);
        for (const std::string& line : row->Describe()) transcript_.Write(line);
        return {};
    }
    return NotOpen(name);
}

Failure ScriptBackend::ShowState(const std::string& name) {
    const auto view = stateViews_.find(name);
    if (view == stateViews_.end()) {
        std::string known;
        for (const auto& [viewName, lines] : stateViews_) known += (known.empty() ? "" : ", ") + viewName;
        return "Unbekannte Anzeige " + Quoted(name) + (known.empty() ? "" : " (bekannt: " + known + ")");
    }
    transcript_.Write("show " + name);
    for (const std::string& line : view->second()) transcript_.WriteListing(line);
    return {};
}

bool ScriptBackend::SetClipboardText(std::string_view text) {
    clipboard_ = std::string(text);
    transcript_.Write("clipboard " + Quoted(text));
    return true;
}

std::optional<int> ScriptBackend::DefaultPrinterLineAdvance(const PrintFont& font) {
    if (settings_.printer == PrinterPresence::None) return std::nullopt;
    return font.heightTwips + kPrinterLeadingTwips;
}

PrintResult ScriptBackend::PrintPage(const PrintJob& job) {
    if (settings_.printer == PrinterPresence::None) {
        transcript_.Write("print none");
        return PrintResult::NoPrinter;
    }
    transcript_.Write("print " + Quoted(job.name));
    for (const PrintedText& text : job.texts)
        transcript_.Write(PositionedText(text.positionTwips, text.text));
    return PrintResult::Printed;
}

void ScriptBackend::ShowHelp(std::string_view name, std::string_view) {
    transcript_.Write("help " + Quoted(name));
}

void ScriptBackend::SetWaitCursor(bool on) {
    if (on == waitCursor_) return;
    waitCursor_ = on;
    transcript_.Write(on ? "cursor wait" : "cursor normal");
}

bool ScriptBackend::PollEscape() {
    if (scriptOver_ || ProgramEnding() || next_ >= actions_.size()) return false;
    const Action& action = actions_[next_];
    const bool escape = action.kind == ActionKind::Key && action.keys.size() == 1 &&
                        action.keys[0].virtualKey == vk::Escape && action.keys[0].modifier == Modifier::None;
    if (escape) ++next_;
    return escape;
}

// ---- making the backend ----

namespace {

std::optional<std::string> ReadAll(std::istream& in) {
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadScriptBytes(const std::string& path) {
    if (path == "-") return ReadAll(std::cin);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        std::cerr << "Das Skript \"" << path << "\" ist ein Ordner.\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "Das Skript \"" << path << "\" lässt sich nicht öffnen: " << std::strerror(errno)
                  << "\n";
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadAll(in);
    if (!bytes) std::cerr << "Das Skript \"" << path << "\" lässt sich nicht lesen.\n";
    return bytes;
}

}  // namespace

std::unique_ptr<ScriptBackend> MakeScriptBackend(const ScriptOptions& options) {
    std::optional<std::string> bytes = ReadScriptBytes(options.scriptPath);
    if (!bytes) return nullptr;
    Script script = ReadScript(*bytes);
    if (options.transcriptPath.empty()) return std::make_unique<ScriptBackend>(std::move(script), std::cout);
    auto file = std::make_unique<std::ofstream>(options.transcriptPath, std::ios::binary | std::ios::trunc);
    if (!*file) {
        std::cerr << "Die Mitschrift \"" << options.transcriptPath
                  << "\" lässt sich nicht anlegen: " << std::strerror(errno) << "\n";
        return nullptr;
    }
    return std::make_unique<ScriptBackend>(std::move(script), std::move(file));
}

}  // namespace ui::script
