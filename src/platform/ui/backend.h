#pragma once
// The seam between the ui layer and a concrete backend (Qt or script). The
// program installs exactly one backend before it creates its first window;
// every free function of the ui layer forwards to it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture.h"
#include "platform/ui/printer.h"
#include "platform/ui/window.h"

namespace ui {

class Backend {
public:
    virtual ~Backend() = default;

    virtual Window* CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure) = 0;
    virtual int RunEventLoop() = 0;
    virtual void Quit(int exitCode) = 0;

    virtual int RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                               Window* owner) = 0;
    virtual DialogHandle* CreateModelessDialog(const DialogTemplate& dialogTemplate,
                                               DialogProcedure& procedure, Window* owner, Placement placement,
                                               Point position) = 0;

    virtual Answer MessageBox(Window* owner, std::string_view text, std::string_view caption, Icon icon,
                              Buttons buttons) = 0;
    virtual std::optional<ChosenFile> ChooseFile(const FileRequest& request) = 0;

    virtual bool SetClipboardText(std::string_view text) = 0;
    virtual std::optional<std::string> ClipboardText() = 0;

    virtual std::optional<int> DefaultPrinterLineAdvance(const PrintFont& font) = 0;
    virtual PrintResult PrintPage(const PrintJob& job) = 0;

    virtual void ShowHelp(std::string_view name, std::string_view text) = 0;
    virtual void SetWaitCursor(bool on) = 0;
    virtual bool PollEscape() = 0;
    virtual Size ScreenSize() = 0;
    virtual void SetApplicationIcon(const Picture& picture) = 0;
};

// The backend stays owned by the caller and must outlive every ui call.
void InstallBackend(Backend* backend);
Backend& CurrentBackend();

}  // namespace ui
