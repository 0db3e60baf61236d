#pragma once
// The desktop backend: the program's windows, dialogs and services on Qt 6
// Widgets. MakeQtBackend makes the one QApplication; the backend owns it.

#include <QPointer>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/backend.h"

class QApplication;

namespace ui::qt {

class AppWindow;
class HelpViewer;
class OwnerModality;

struct QtOptions {
    // Non-empty: about 1.5 s after the event loop started, save a PNG of the
    // screen here and end the process.
    std::string screenshotPath;
};

class QtBackend final : public ui::Backend {
public:
    QtBackend(int& argc, char** argv, const QtOptions& options);
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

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
    std::optional<std::string> ClipboardText() override;

    std::optional<int> DefaultPrinterLineAdvance(const PrintFont& font) override;
    PrintResult PrintPage(const PrintJob& job) override;

    void ShowHelp(std::string_view name, std::string_view text) override;
    void SetWaitCursor(bool on) override;
    bool PollEscape() override;
    Size ScreenSize() override;
    void SetApplicationIcon(const Picture& picture) override;

private:
    // The window a dialog belongs to: the one asked for, else the first still open.
    AppWindow* OwnerOf(Window* owner) const;

    std::unique_ptr<QApplication> application_;
    QTranslator translator_;
    std::unique_ptr<OwnerModality> modality_;
    std::vector<QPointer<AppWindow>> windows_;
    QPointer<HelpViewer> help_;
    int waitCursors_ = 0;
    bool quitting_ = false;
    int exitCode_ = 0;
};

std::unique_ptr<QtBackend> MakeQtBackend(int& argc, char** argv, const QtOptions& options);

}  // namespace ui::qt
