#include "shell/workpad_dialog.h"

#include <algorithm>

#include "resources/shell_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/save_failure.h"
#include "shell/workpad.h"

namespace rtx {

namespace {

constexpr int kList = 110;
constexpr int kToFile = 650;
constexpr int kToClipboard = 660;
constexpr int kToPrinter = 670;
constexpr int kClose = 1;

class WorkpadDialog final : public ui::DialogProcedure {
public:
    WorkpadDialog(State& state, std::string_view name, ui::Window* owner)
        : state_(state), name_(name), owner_(owner) {}
    std::string_view Name() const override { return name_; }

    void OnInit(ui::DialogHandle& dialog) override {
        Workpad& workpad = state_.workpad;
        dialog.ClearList(kList);
        workpad.lines[1].assign(1, ' ');  // assign(1, c) avoids a false -Wrestrict of g++ 12
        workpad.lastShown = 0;
        for (int i = 0; i < kWorkpadLines && !workpad.lines[static_cast<std::size_t>(i)].empty(); ++i) {
            workpad.selected[static_cast<std::size_t>(i)] = false;
            workpad.lastShown = i;
            dialog.AddListItem(kList, workpad.lines[static_cast<std::size_t>(i)]);
        }
        CentreDialog(dialog, state_.shell.screenSize, 283, 172);
        dialog.SetFocus(kClose);
    }

    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        switch (id) {
            case kToFile:
                TakeSelection(dialog);
                if (AppendWorkpadFile(state_.workpad) == FileResult::Failed) ShowSaveFailure(owner_);
                dialog.End(1);
                break;
            case kToClipboard:
                TakeSelection(dialog);
                CopyWorkpadToClipboard(state_.workpad);
                dialog.End(1);
                break;
            case kToPrinter:
                TakeSelection(dialog);
                PrintWorkpad(state_.workpad, owner_);
                dialog.End(1);
                break;
            case kClose:
            case 2:  // Escape and the title bar close the list like its close button
                dialog.End(1);
                break;
            default:
                break;
        }
    }

private:
    // The list shows lines 0 to lastShown in order, so list index = line.
    void TakeSelection(const ui::DialogHandle& dialog) {
        const std::vector<int> selected = dialog.SelectedListItems(kList);
        Workpad& workpad = state_.workpad;
        for (int i = 0; i <= workpad.lastShown; ++i) {
            workpad.selected[static_cast<std::size_t>(i)] =
                std::find(selected.begin(), selected.end(), i) != selected.end();
        }
    }

    State& state_;
    std::string_view name_;
    ui::Window* owner_;
};

}  // namespace

void ShowWorkpad(State& state, ui::Window* owner, std::string_view procedureName) {
    state.dialogs.cancelFlag = false;
    WorkpadDialog dialog(state, procedureName, owner);
    ui::RunModalDialog(res::Zpad(), dialog, owner);
}

}  // namespace rtx
