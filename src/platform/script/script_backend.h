#pragma once
// The headless backend: the program runs as with windows, and whenever it
// waits for the user (idle, a modal dialog, a message box, a file chooser)
// the next script action takes the user's part. Everything the user would
// have seen goes into the transcript, one event a line. An action that does
// not fit what waits ends the script with "error line N: ..." and status 2;
// at the end open dialogs are cancelled and the main window is closed.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/script/failure.h"
#include "platform/script/script.h"
#include "platform/script/script_dialog.h"
#include "platform/script/script_window.h"
#include "platform/script/transcript.h"
#include "platform/ui/backend.h"

namespace ui::script {

struct ScriptOptions {
    std::string scriptPath;      // "-" = standard input
    std::string transcriptPath;  // "" = standard output
};

class ScriptBackend final : public Backend {
public:
    // The transcript stream must outlive the backend.
    ScriptBackend(Script script, std::ostream& transcript);
    // The backend owns the stream it writes the transcript to.
    ScriptBackend(Script script, std::unique_ptr<std::ostream> transcript);
    ~ScriptBackend() override;

    Window* CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure) override;
    int RunEventLoop() override;
    void Quit(int exitCode) override;

    int RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                       Window* owner) override;
    DialogHandle* CreateModelessDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                                       Window* owner, Placement placement, Point position) override;

    Answer MessageBox(Window* owner, std::string_view text, std::string_view caption, Icon icon,
                      Buttons buttons) override;
    std::optional<ChosenFile> ChooseFile(const FileRequest& request) override;

    bool SetClipboardText(std::string_view text) override;
    std::optional<std::string> ClipboardText() override { return clipboard_; }

    std::optional<int> DefaultPrinterLineAdvance(const PrintFont& font) override;
    PrintResult PrintPage(const PrintJob& job) override;

    void ShowHelp(std::string_view name, std::string_view text) override;
    void SetWaitCursor(bool on) override;
    // Takes a following "key Escape" line, so that a cancel does not depend on the machine's speed.
    bool PollEscape() override;
    Size ScreenSize() override { return settings_.screen; }
    void SetApplicationIcon(const Picture&) override {}

    // 0 while the script runs to its end, 2 once a line could not be carried
    // out or the transcript could not be written.
    int ExitStatus() const { return transcript_.Failed() ? 2 : exitStatus_; }
    // "show NAME" prints these lines, each as "| " + line, after "show NAME".
    void AddStateView(std::string name, std::function<std::vector<std::string>()> lines);

private:
    // The next action, or nullptr once the script is over: its end, an error, or the program ending.
    // Paints every invalidated window and runs the work posted after paints first.
    const Action* NextAction();
    void Settle();
    bool PaintInvalidated();
    bool RunPostedWork();
    bool ProgramEnding() const;
    // Ends the script once the transcript cannot be written, saying so on standard error.
    bool TranscriptLost();
    void Fail(const Action& action, const std::string& reason);
    void Fail(int line, const std::string& reason);
    // True, after failing the script, when a window is painting.
    bool RefusedWhilePainting(std::string_view what);
    // Carries out the action: anywhere-actions here, the others by perform.
    void Carry(const Action& action, const std::function<Failure()>& perform);

    Failure PerformAnywhere(const Action& action);
    Failure PerformIdle(const Action& action);
    Failure PerformInDialog(const Action& action, ScriptDialog& dialog);

    Failure PerformOnWindow(const Action& action, ScriptWindow& window);
    Failure SendMenu(ScriptWindow& window, int id);
    void SendKeys(ScriptWindow& window, const std::vector<KeyEvent>& keys);
    void SendText(ScriptWindow& window, std::string_view text);
    Failure SendMouse(ScriptWindow& window, const Action& action);
    void SendScroll(ScriptWindow& window, const Action& action);
    Failure SendResize(ScriptWindow& window, const Action& action);
    Failure PressRowButton(const Action& action);
    Failure DialogKeys(const std::vector<KeyEvent>& keys, ScriptDialog& dialog);

    Failure ShowDialog();
    Failure ShowWindow(const std::string& name);
    Failure ShowDrawing(const std::string& name);
    Failure ShowState(const std::string& name);

    ScriptWindow* FindWindow(const std::string& name) const;
    ScriptDialog* FindRow(const std::string& name) const;
    Failure NotOpen(const std::string& name) const;

    void DestroyOwnedBy(const Window& owner);
    void ReleaseDestroyed();
    void CloseMainWindowAtEnd();
    void CancelAtEnd(ScriptDialog& dialog);
    void ReportUnusedActions();
    Point CentredOnScreen(Size dialogUnits) const;

    std::unique_ptr<std::ostream> ownedStream_;
    Transcript transcript_;
    ScriptSettings settings_;
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    bool scriptOver_ = false;
    int exitStatus_ = 0;
    bool transcriptLossReported_ = false;

    std::vector<std::unique_ptr<ScriptWindow>> windows_;
    std::vector<std::unique_ptr<ScriptDialog>> rows_;
    std::vector<ScriptDialog*> modalDialogs_;
    ScriptWindow* mainWindow_ = nullptr;
    std::string target_;  // empty: the main window

    bool quitRequested_ = false;
    int quitCode_ = 0;
    std::optional<std::string> clipboard_;
    bool waitCursor_ = false;
    bool runningPostedWork_ = false;
    std::map<std::string, std::function<std::vector<std::string>()>> stateViews_;
};

// Reads the whole script up front; returns nullptr and writes a reason to stderr if it cannot be read.
std::unique_ptr<ScriptBackend> MakeScriptBackend(const ScriptOptions& options);

}  // namespace ui::script
