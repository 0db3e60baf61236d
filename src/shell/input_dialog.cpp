#include "shell/input_dialog.h"

#include "platform/ui/message_box.h"
#include "shell/centre_dialog.h"

namespace rtx {

namespace {
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace

void InputDialog::OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) {
    if (notification != ui::Notification::Clicked) return;
    if (id == kOk) {
        OnOk(dialog);
    } else if (id == kCancel) {
        state_.dialogs.cancelFlag = true;
        OnCancel();
        dialog.End(1);
    }
}

void InputDialog::Centre(ui::DialogHandle& dialog) const { CentreDialog(dialog, state_.shell.screenSize); }

void InputDialog::Warn(std::string_view text, std::string_view caption) const {
    ui::MessageBox(owner_, text, caption, ui::Icon::Warning);
}

}  // namespace rtx
