#include "shell/about_box.h"

#include "resources/shell_dialogs.h"
#include "shell/centre_dialog.h"

namespace rtx {

namespace {

class AboutBox final : public ui::DialogProcedure {
public:
    explicit AboutBox(State& state) : state_(state) {}
    std::string_view Name() const override { return "DESIGN_SET"; }
    void OnInit(ui::DialogHandle& dialog) override {
        CentreDialog(dialog, state_.shell.screenSize, 278, 144);
        dialog.SetFocus(1);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification) override {
        if (id == 1 || id == 2) dialog.End(1);
    }

private:
    State& state_;
};

}  // namespace

void ShowAboutBox(State& state) {
    AboutBox about(state);
    ui::RunModalDialog(res::Design(), about, state.shell.mainWindow);
}

}  // namespace rtx
