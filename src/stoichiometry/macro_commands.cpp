#include "stoichiometry/macro_commands.h"

#include "platform/ui/message_box.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/formula_macro.h"
#include "stoichiometry/macro_dialogs.h"

namespace rtx {

namespace {

constexpr const char* kPattern = "*.FOR";
constexpr const char* kFilterText = "Formelmacros (*.FOR)";

// The chosen file, or nothing after a cancel.
std::optional<std::string> ChooseMacroFile(State& state, FileDialogMode mode, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, mode, kPattern, kFilterText, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    return state.dialogs.fileName;
}

}  // namespace

void FormulaMacroCommand(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunFormulaMacroDialog(state, owner);
}

void LoadMacrosCommand(State& state, ui::Window* owner) {
    const std::optional<std::string> path = ChooseMacroFile(state, FileDialogMode::Open, owner);
    if (!path) return;
    MacroSet macros;
    switch (ReadMacroFile(*path, macros)) {
        case MacroFileResult::Done:
            ApplyMacros(macros, state.stoich.elements, state.stoich.macroNames);
            break;
        case MacroFileResult::TooShort:
            // A shorter file is no macro file; taking part of it would mix old and new macros.
            ui::MessageBox(owner, "Datei konnte nicht geöffnet werden", "Dateifehler", ui::Icon::Warning);
            break;
        case MacroFileResult::Failed:
            break;
    }
}

void SaveMacrosCommand(State& state, ui::Window* owner) {
    const std::optional<std::string> path = ChooseMacroFile(state, FileDialogMode::Save, owner);
    if (!path) return;
    if (WriteMacroFile(*path, MacrosOf(state.stoich.elements, state.stoich.macroNames)) !=
        MacroFileResult::Done) {
        ShowSaveFailure(owner);
    }
}

}  // namespace rtx
