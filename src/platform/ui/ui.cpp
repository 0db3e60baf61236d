#include <cassert>

#include "platform/ui/backend.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cursor.h"
#include "platform/ui/escape_poll.h"
#include "platform/ui/help.h"
#include "platform/ui/screen.h"

namespace ui {

namespace {
Backend* installed = nullptr;
}

void InstallBackend(Backend* backend) { installed = backend; }

Backend& CurrentBackend() {
    assert(installed != nullptr && "no ui backend installed");
    return *installed;
}

void WindowProcedure::OnClose(Window& window) { window.Destroy(); }
void DialogProcedure::OnSystemClose(DialogHandle& dialog) { dialog.End(0); }

Window* CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure) {
    return CurrentBackend().CreateAppWindow(spec, procedure);
}
int RunEventLoop() { return CurrentBackend().RunEventLoop(); }
void Quit(int exitCode) { CurrentBackend().Quit(exitCode); }

int RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure, Window* owner) {
    return CurrentBackend().RunModalDialog(dialogTemplate, procedure, owner);
}
DialogHandle* CreateModelessDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                                   Window* owner, Placement placement, Point position) {
    return CurrentBackend().CreateModelessDialog(dialogTemplate, procedure, owner, placement, position);
}

Answer MessageBox(Window* owner, std::string_view text, std::string_view caption, Icon icon,
                  Buttons buttons) {
    return CurrentBackend().MessageBox(owner, text, caption, icon, buttons);
}
std::optional<std::string> ChooseFile(const FileRequest& request) {
    const std::optional<ChosenFile> chosen = CurrentBackend().ChooseFile(request);
    if (!chosen) return std::nullopt;
    return chosen->path;
}
std::optional<ChosenFile> ChooseFileAndFilter(const FileRequest& request) {
    return CurrentBackend().ChooseFile(request);
}

bool SetClipboardText(std::string_view text) { return CurrentBackend().SetClipboardText(text); }
std::optional<std::string> ClipboardText() { return CurrentBackend().ClipboardText(); }

std::optional<int> DefaultPrinterLineAdvance(const PrintFont& font) {
    return CurrentBackend().DefaultPrinterLineAdvance(font);
}
PrintResult PrintPage(const PrintJob& job) { return CurrentBackend().PrintPage(job); }

void ShowHelp(std::string_view name, std::string_view text) { CurrentBackend().ShowHelp(name, text); }
void SetWaitCursor(bool on) { CurrentBackend().SetWaitCursor(on); }
bool PollEscape() { return CurrentBackend().PollEscape(); }
Size ScreenSize() { return CurrentBackend().ScreenSize(); }
void SetApplicationIcon(const Picture& picture) { CurrentBackend().SetApplicationIcon(picture); }

}  // namespace ui
