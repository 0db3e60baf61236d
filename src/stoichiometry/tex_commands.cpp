#include "stoichiometry/tex_commands.h"

#include "platform/ui/message_box.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/tex_dialogs.h"
#include "stoichiometry/tex_generator.h"
#include "text/line_reader.h"
#include "text/safe_save.h"

namespace rtx {

namespace {

// The chosen file, or nothing after a cancel.
std::optional<std::string> ChooseFile(State& state, FileDialogMode mode, std::string_view pattern,
                                      std::string_view filterText, ui::Window* owner) {
    RunFileDialog(state, mode, pattern, filterText, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    return state.dialogs.fileName;
}

std::optional<std::string> ChooseTexFile(State& state, ui::Window* owner) {
    return ChooseFile(state, FileDialogMode::Save, "*.TEX", "TeX-Ausgabe (*.TEX)", owner);
}

// The equation dialog until the brackets of the equation pair up.
bool ReadBalancedEquation(State& state, ui::Window* owner) {
    while (true) {
        RunTexEquationDialog(state, owner);
        if (state.dialogs.cancelFlag) return false;
        if (TexBracketsBalanced(state.dialogs.currentEquation)) return true;
        ui::MessageBox(owner, "Klammerung fehlerhaft", "TeX-Eingabe", ui::Icon::Error);
    }
}

}  // namespace

void TexEquationCommand(State& state, ui::Window* owner) {
    if (state.dialogs.currentEquation.empty()) {
        ui::MessageBox(owner, "Keine Gleichung definiert !", "Fehlermeldung", ui::Icon::Error);
        return;
    }
    state.dialogs.cancelFlag = false;
    const TexSettings settings = RunTexSettingsDialog(state, owner);
    if (state.dialogs.cancelFlag || !ReadBalancedEquation(state, owner)) return;
    const std::optional<std::string> output = ChooseTexFile(state, owner);
    if (!output) return;
    // The block already carries its CR LF line ends.
    if (SaveFile(*output, TexBlock(state.dialogs.currentEquation, settings)) == SaveResult::Failed) {
        ShowSaveFailure(owner);
    }
}

void TexGeneratorCommand(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    const TexSettings settings = RunTexSettingsDialog(state, owner);
    if (state.dialogs.cancelFlag) return;
    const std::optional<std::string> input =
        ChooseFile(state, FileDialogMode::Open, "*.TXT", "ASCII-Datei (*.TXT)", owner);
    if (!input) return;
    state.dialogs.currentEquation = *input;
    const std::optional<std::string> output = ChooseTexFile(state, owner);
    if (!output) return;
    // The input is read line by line into the temporary file, which replaces
    // the output only at the end: the output may even be the input itself.
    LineReader reader(*input);
    if (!reader.IsOpen()) return;
    TexGenerator generator(settings);
    const SaveResult saved = SaveFile(*output, [&](SaveSink& sink) {
        while (const std::optional<std::string> line = reader.NextLine()) {
            if (!sink.Write(generator.AddLine(*line))) return false;
        }
        return !reader.Failed();
    });
    if (saved == SaveResult::Failed) {
        ShowSaveFailure(owner);
        return;
    }
    state.dialogs.currentEquation = generator.LastLine();
}

}  // namespace rtx
