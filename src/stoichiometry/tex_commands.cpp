#include "stoichiometry/tex_commands.h"

#include <fstream>

#include "platform/ui/message_box.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/tex_dialogs.h"
#include "stoichiometry/tex_generator.h"
#include "text/text_file.h"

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

// The blocks already carry their CR LF line ends.
bool WriteTex(const std::string& path, const std::string& tex) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << tex;
    return static_cast<bool>(file);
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
    WriteTex(*output, TexBlock(state.dialogs.currentEquation, settings));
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
    // The whole input is read first, so the output may even replace it.
    const std::optional<std::string> text = ReadTextFile(*input);
    if (!text) return;
    const GeneratorResult result = GenerateTex(*text, settings);
    if (WriteTex(*output, result.tex)) state.dialogs.currentEquation = result.lastLine;
}

}  // namespace rtx
