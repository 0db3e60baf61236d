#include "stoichiometry/tex_dialogs.h"

#include "resources/equation_dialogs.h"
#include "resources/macro_dialogs.h"
#include "shell/centre_dialog.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kFrameBox = 106;
constexpr int kEquationEdit = 104;
constexpr std::size_t kEquationChars = 98;
constexpr TexSize kSizes[] = {TexSize::Normal, TexSize::Large, TexSize::Huge};

// The Abbruch path both dialogs share.
class TexDialog : public ui::DialogProcedure {
public:
    explicit TexDialog(State& state) : state_(state) {}
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kOk) {
            OnOk(dialog);
            dialog.End(1);
        } else if (id == kCancel) {
            state_.dialogs.cancelFlag = true;
            dialog.End(1);
        }
    }

protected:
    virtual void OnOk(ui::DialogHandle& dialog) = 0;
    State& state_;
};

class TexSettingsDialog final : public TexDialog {
public:
    using TexDialog::TexDialog;
    std::string_view Name() const override { return "TEX_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetChecked(static_cast<int>(TexSize::Normal), true);
        dialog.SetChecked(kFrameBox, true);
        dialog.SetFocus(static_cast<int>(TexSize::Normal));
        CentreDialog(dialog, state_.shell.screenSize, 132, 94);
    }
    TexSettings settings;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        for (TexSize size : kSizes) {
            if (dialog.IsChecked(static_cast<int>(size))) settings.size = size;
        }
        settings.frame = dialog.IsChecked(kFrameBox) ? TexFrame::Framed : TexFrame::None;
    }
};

class TexEquationDialog final : public TexDialog {
public:
    using TexDialog::TexDialog;
    std::string_view Name() const override { return "TEX_GL_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65524, "TeX-Formel-/Gleichungs-Generierung");
        dialog.SetText(kEquationEdit, state_.shell.formulaBuffering ? state_.dialogs.currentEquation : "");
        CentreDialog(dialog, state_.shell.screenSize, 210, 80);
        dialog.SetFocus(kEquationEdit);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        state_.dialogs.currentEquation = dialog.Text(kEquationEdit, kEquationChars);
    }
};

}  // namespace

TexSettings RunTexSettingsDialog(State& state, ui::Window* owner) {
    TexSettingsDialog dialog(state);
    ui::RunModalDialog(res::TexEinstell(), dialog, owner);
    return dialog.settings;
}

void RunTexEquationDialog(State& state, ui::Window* owner) {
    TexEquationDialog dialog(state);
    ui::RunModalDialog(res::GlInput(), dialog, owner);
}

}  // namespace rtx
