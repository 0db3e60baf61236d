// The sequence commands of the biochemistry window.

#include <optional>
#include <string>

#include "biochem/biochem_commands.h"
#include "biochem/biochem_dialogs.h"
#include "biochem/sequence_composition.h"
#include "biochem/sequence_file.h"
#include "biochem/sequence_overviews.h"
#include "platform/ui/message_box.h"
#include "shell/help_files.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"
#include "stoichiometry/result_lines.h"

namespace rtx {

namespace {

ui::Icon IconOf(BioSeverity severity) {
    switch (severity) {
        case BioSeverity::Plain:
            return ui::Icon::None;
        case BioSeverity::Warning:
            return ui::Icon::Warning;
        case BioSeverity::Error:
            return ui::Icon::Error;
    }
    return ui::Icon::None;
}

void Show(const BioMessage& message, ui::Window* window) {
    ui::MessageBox(window, message.text, message.title, IconOf(message.severity));
}

void Repaint(ui::Window* window) {
    if (window != nullptr) window->Invalidate();
}

void ShowOnWorkpad(State& state, const std::string& title, const std::vector<std::string>& lines,
                   ui::Window* window) {
    WriteWorkpadResult(state.workpad, title, WrapResultLines(lines));
    ShowWorkpad(state, window, kBioWorkpad);
}

// The formula dialog for the current sequence; false when cancelled.
bool EnterSequence(State& state, ui::Window* window) {
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = "Polypeptid oder Nucleotid-Sequenz-Eingabe";
    const std::optional<std::string> typed =
        RunTextInputDialog(state, {.name = "FORMEL_DIALOG",
                                   .preset = state.shell.formulaBuffering ? state.biochem.sequence : "",
                                   .maxChars = kBioSequenceChars,
                                   .owner = window});
    if (typed) state.biochem.sequence = *typed;
    Repaint(window);
    return typed.has_value();
}

void LoadSequence(State& state, ui::Window* window) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Open, kSequencePattern, kSequenceFilter, window);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return;
    const SequenceFile file = LoadSequenceFile(state.dialogs.fileName);
    if (file.status == SequenceFileStatus::Read) {
        state.biochem.sequence = file.sequence;
    } else {
        Show(SequenceLoadFailure(file.status), window);
    }
    Repaint(window);
}

void SaveSequence(State& state, ui::Window* window) {
    if (state.biochem.sequence.empty()) {
        Show({"Keine biochem. Sequenz eingeben !", "Speicherung abgebrochen", BioSeverity::Warning}, window);
        return;
    }
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Save, kSequencePattern, kSequenceFilter, window,
                  "Biosequenz speichern");
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return;
    if (!WriteSequenceFile(state.dialogs.fileName, state.biochem.sequence)) {
        ShowSaveFailure(window);
    }
}

// The text to analyse: a whole file or the typed sequence; nothing when the
// command ends here.
std::optional<std::string> SequenceToAnalyse(State& state, SequenceKind kind, ui::Window* window) {
    const std::optional<SequenceSource> source = RunSequenceSourceDialog(state, kind, window);
    if (!source) return std::nullopt;
    if (*source == SequenceSource::Typed) {
        if (!EnterSequence(state, window)) return std::nullopt;
        if (state.biochem.sequence.empty()) {
            Show({"Keine biochem. Sequenz vorhanden !", "Biochemie - Fehler", BioSeverity::Error}, window);
            return std::nullopt;
        }
        return state.biochem.sequence;
    }
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Open, kSequencePattern, kSequenceFilter, window);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    const SequenceFile file = ReadAnalysedSequenceFile(state.dialogs.fileName);
    if (file.status != SequenceFileStatus::Read) {
        Show(SequenceAnalysisFailure(file.status), window);
        return std::nullopt;
    }
    if (file.sequence.empty()) return std::nullopt;  // an empty file does nothing
    return file.sequence;
}

// Peptides, or nucleotides (DNA or RNA, asked once the text is there).
enum class Analysis { Peptide, Nucleotides };

void AnalyseCommand(State& state, Analysis analysis, ui::Window* window) {
    SequenceKind kind = analysis == Analysis::Peptide ? SequenceKind::Polypeptide : SequenceKind::Dna;
    const std::optional<std::string> text = SequenceToAnalyse(state, kind, window);
    if (!text) return;
    if (analysis == Analysis::Nucleotides) kind = RunNucleotideTypeDialog(state, window);
    const SequenceParse parse = ParseSequence(*text, kind);
    if (!parse.ok) {
        Show({parse.message, kSequenceSyntaxTitle, BioSeverity::Error}, window);
        return;
    }
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle =
        std::string("Ausgleichatome (C,H,O,N,") + FifthElement(kind) + ") als Summenformel hinzufügen";
    state.dialogs.firstLabel = "Addiere Atome :";
    state.dialogs.secondLabel = "Subtrah.Atome :";
    const std::optional<TwoTexts> atoms = RunTwoTextDialog(
        state, {.name = "BIOZWEI_DIALOG", .maxChars = kBalancingAtomsChars, .owner = window});
    if (!atoms) return;
    const SequenceAnalysis result = AnalyseSequence(kind, parse.counts, atoms->upper, atoms->lower);
    for (const BioMessage& message : result.messages) Show(message, window);
    if (result.messages.empty()) ShowOnWorkpad(state, result.title, result.lines, window);
}

void ShowText(State& state, const BioWorkpadText& text, ui::Window* window) {
    ShowOnWorkpad(state, text.title, text.lines, window);
}

}  // namespace

bool RunSequenceCommand(State& state, int id, ui::Window* window) {
    switch (id) {
        case 101:
            AnalyseCommand(state, Analysis::Peptide, window);
            return true;
        case 102:
            AnalyseCommand(state, Analysis::Nucleotides, window);
            return true;
        case 103:
            LoadSequence(state, window);
            return true;
        case 104:
            SaveSequence(state, window);
            return true;
        case 105:
            ShowText(state, NucleotideOverview(), window);
            return true;
        case 106:
            ShowText(state, AminoAcidOverview(), window);
            return true;
        case 107:
            OpenHelpFile(state, "RTX_HELP/BIOCHEM.HLP");
            return true;
        case 108:
            ShowText(state, SequenceInputRules(), window);
            return true;
        case 121:
            EnterSequence(state, window);
            return true;
        default:
            return false;
    }
}

}  // namespace rtx
