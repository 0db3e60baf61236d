#include "stoichiometry/tex_dialogs.h"

#include "platform/ui/message_box.h"
#include "resources/equation_dialogs.h"
#include "resources/macro_dialogs.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"

namespace rtx {

namespace {

constexpr int kFrameBox = 106;
constexpr int kEquationEdit = 104;
constexpr std::size_t kEquationChars = 98;
constexpr TexSize kSizes[] = {TexSize::Normal, TexSize::Large, TexSize::Huge};

class TexSettingsDialog final : public InputDialog {
public:
    TexSettingsDialog(State& state, ui::Window* owner) : InputDialog(state, "TEX_DIALOG", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetChecked(static_cast<int>(TexSize::Normal), true);
        dialog.SetChecked(kFrameBox, true);
        dialog.SetFocus(static_cast<int>(TexSize::Normal));
        Centre(dialog);
    }
    TexSettings settings;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        for (TexSize size : kSizes) {
            if (dialog.IsChecked(static_cast<int>(size))) settings.size = size;
        }
        settings.frame = dialog.IsChecked(kFrameBox) ? TexFrame::Framed : TexFrame::None;
        dialog.End(1);
    }
};

class TexEquationDialog final : public InputDialog {
public:
    TexEquationDialog(State& state, ui::Window* owner) : InputDialog(state, "TEX_GL_DIALOG", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65524, "TeX-Formel-/Gleichungs-Generierung");
        dialog.SetText(kEquationEdit, state_.shell.formulaBuffering ? state_.dialogs.currentEquation : "");
        Centre(dialog);
        dialog.SetFocus(kEquationEdit);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const std::optional<std::string> typed = TextWithin(dialog, kEquationEdit, kEquationChars);
        if (!typed) {
            ui::MessageBox(owner_, " Gleichung zu lang (max. 98 Zeichen) ! ", "TeX-Eingabe", ui::Icon::Error);
            dialog.SetFocus(kEquationEdit);
            return;
        }
        state_.dialogs.currentEquation = *typed;
        dialog.End(1);
    }
};

}  // namespace

TexSettings RunTexSettingsDialog(State& state, ui::Window* owner) {
    TexSettingsDialog dialog(state, owner);
    ui::RunModalDialog(res::TexEinstell(), dialog, owner);
    return dialog.settings;
}

void RunTexEquationDialog(State& state, ui::Window* owner) {
    TexEquationDialog dialog(state, owner);
    ui::RunModalDialog(res::GlInput(), dialog, owner);
}

}  // namespace rtx
