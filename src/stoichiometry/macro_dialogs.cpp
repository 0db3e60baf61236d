#include "stoichiometry/macro_dialogs.h"

#include "resources/macro_dialogs.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "stoichiometry/formula_macro.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kFirstNameEdit = 102;
constexpr int kFirstMassEdit = 112;

class FormulaMacroDialog final : public InputDialog {
public:
    FormulaMacroDialog(State& state, ui::Window* owner) : InputDialog(state, "FMACRO_DIALOG", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        for (int i = 0; i < kMacroCount; ++i) {
            SetWorkpadLine(state_.workpad, i,
                           MacroMassText(ElementMass(state_.stoich.elements, kFirstMacroSlot + i)));
            dialog.SetText(kFirstMassEdit + i, MassLine(i));
            dialog.SetText(kFirstNameEdit + i, state_.stoich.macroNames[static_cast<std::size_t>(i)]);
        }
        dialog.SetFocus(kFirstNameEdit);
        Centre(dialog);
    }

private:
    const std::string& MassLine(int i) const { return state_.workpad.lines[static_cast<std::size_t>(i)]; }

    // A mass text that is no number gives 0.
    void OnOk(ui::DialogHandle& dialog) override {
        MacroSet macros;
        for (int i = 0; i < kMacroCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            SetWorkpadLine(state_.workpad, i, dialog.Text(kFirstMassEdit + i, kValueInputChars));
            macros.names[index] = dialog.Text(kFirstNameEdit + i, kMacroNameChars);
            macros.masses[index] = ParseNumber(MassLine(i)).value;
        }
        ApplyMacros(macros, state_.stoich.elements, state_.stoich.macroNames);
        dialog.End(1);
    }
};

}  // namespace

void RunFormulaMacroDialog(State& state, ui::Window* owner) {
    FormulaMacroDialog dialog(state, owner);
    ui::RunModalDialog(res::FormelMacro(), dialog, owner);
}

}  // namespace rtx
