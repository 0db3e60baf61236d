#include "stoichiometry/macro_dialogs.h"

#include "resources/macro_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/text_routines.h"
#include "shell/workpad.h"
#include "stoichiometry/formula_macro.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kFirstNameEdit = 102;
constexpr int kFirstMassEdit = 112;

class FormulaMacroDialog final : public ui::DialogProcedure {
public:
    explicit FormulaMacroDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "FMACRO_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        for (int i = 0; i < kMacroCount; ++i) {
            SetWorkpadLine(state_.workpad, i,
                           MacroMassText(ElementMass(state_.stoich.elements, kFirstMacroSlot + i)));
            dialog.SetText(kFirstMassEdit + i, MassLine(i));
            dialog.SetText(kFirstNameEdit + i, state_.stoich.macroNames[static_cast<std::size_t>(i)]);
        }
        dialog.SetFocus(kFirstNameEdit);
        CentreDialog(dialog, state_.shell.screenSize, 220, 158);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kOk) {
            Take(dialog);
            dialog.End(1);
        } else if (id == kCancel) {
            state_.dialogs.cancelFlag = true;
            dialog.End(1);
        }
    }

private:
    const std::string& MassLine(int i) const { return state_.workpad.lines[static_cast<std::size_t>(i)]; }

    // A mass text that is no number gives 0.
    void Take(ui::DialogHandle& dialog) {
        MacroSet macros;
        for (int i = 0; i < kMacroCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            SetWorkpadLine(state_.workpad, i, dialog.Text(kFirstMassEdit + i, kValueInputChars));
            macros.names[index] = dialog.Text(kFirstNameEdit + i, kMacroNameChars);
            macros.masses[index] = ParseNumber(MassLine(i)).value;
        }
        ApplyMacros(macros, state_.stoich.elements, state_.stoich.macroNames);
    }

    State& state_;
};

}  // namespace

void RunFormulaMacroDialog(State& state, ui::Window* owner) {
    FormulaMacroDialog dialog(state);
    ui::RunModalDialog(res::FormelMacro(), dialog, owner);
}

}  // namespace rtx
