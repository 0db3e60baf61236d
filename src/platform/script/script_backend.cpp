#include "platform/script/script_backend.h"

#include <cstring>
#include <iostream>
#include <utility>

#include "platform/script/script_backend_parts.h"
#include "platform/ui/window_frame.h"

namespace ui::script {

namespace {

// Paints that keep invalidating their window, or posted work that keeps
// posting, settle after this many rounds, so a script never hangs on them.
constexpr int kSettleRounds = 8;

bool IsAnywhereAction(ActionKind kind) {
    switch (kind) {
        case ActionKind::Window:
        case ActionKind::ShowDialog:
        case ActionKind::ShowClipboard:
        case ActionKind::ShowWindow:
        case ActionKind::ShowDrawing:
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
    Settle();
    if (TranscriptLost() || scriptOver_ || ProgramEnding()) return nullptr;
    if (next_ >= actions_.size()) {
        scriptOver_ = true;
        return nullptr;
    }
    return &actions_[next_++];
}

void ScriptBackend::Fail(const Action& action, const std::string& reason) { Fail(action.line, reason); }

void ScriptBackend::Fail(int line, const std::string& reason) {
    transcript_.Write("error line " + Number(line) + ": " + reason);
    exitStatus_ = 2;
    scriptOver_ = true;
}

// A paint that waits for the user would hang a real screen's repaint: it is a
// fault of the program, reported at the line whose action led to the paint.
bool ScriptBackend::RefusedWhilePainting(std::string_view what) {
    for (const std::unique_ptr<ScriptWindow>& window : windows_) {
        if (!window->IsPainting()) continue;
        if (!scriptOver_) {
            Fail(next_ > 0 ? actions_[next_ - 1].line : 0, std::string(what) + " beim Zeichnen von " +
                                                               Quoted(window->Name()) +
                                                               " (gehört in PostAfterPaint)");
        }
        return true;
    }
    return false;
}

void ScriptBackend::Carry(const Action& action, const std::function<Failure()>& perform) {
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

void ScriptBackend::Settle() {
    for (int round = 0; round < kSettleRounds; ++round) {
        const bool painted = PaintInvalidated();
        const bool worked = RunPostedWork();
        if (!painted && !worked) return;
    }
}

bool ScriptBackend::PaintInvalidated() {
    bool painted = false;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (!windows_[i]->NeedsPaint()) continue;
        windows_[i]->Paint();
        painted = true;
    }
    return painted;
}

// Work that opens a modal box takes actions, and so settles again; work posted
// meanwhile waits for this loop instead of running inside the box.
bool ScriptBackend::RunPostedWork() {
    if (runningPostedWork_) return false;
    runningPostedWork_ = true;
    bool worked = false;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        while (std::optional<std::function<void()>> work = windows_[i]->TakePostedWork()) {
            (*work)();
            worked = true;
        }
    }
    runningPostedWork_ = false;
    return worked;
}

Window* ScriptBackend::CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure) {
    const Size outer = spec.rect ? Size{spec.rect->width, spec.rect->height} : settings_.screen;
    const Size client = ClientSizeOf(outer, spec, FrameMetrics{});  // headless: no caption, no frame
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
        case ActionKind::ShowDrawing:
            return ShowDrawing(action.text);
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

// The windows keep painting; work they post waits until the computation is over.
bool ScriptBackend::PollEscape() {
    if (scriptOver_ || ProgramEnding()) return false;
    PaintInvalidated();
    if (next_ >= actions_.size()) return false;
    const Action& action = actions_[next_];
    const bool escape = action.kind == ActionKind::Key && action.keys.size() == 1 &&
                        action.keys[0].virtualKey == vk::Escape && action.keys[0].modifier == Modifier::None;
    if (escape) ++next_;
    return escape;
}

}  // namespace ui::script
