#include "numerics/function_commands.h"

#include "numerics/function_dialogs.h"
#include "numerics/function_file.h"
#include "platform/ui/message_box.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr std::size_t kTitleFunctionChars = 50;

std::string FilePath(const State& state) { return FunctionFilePath(state.shell.programFolder); }

void RepaintIfOpen(const State& state, WorkingWindow window) {
    const WindowOpenFlag& flag = state.shell.windowOpenFlags[static_cast<std::size_t>(window)];
    if (flag.open && flag.window != nullptr) flag.window->Invalidate();
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void ReportFormulaFault(ui::Window* owner) {
    ui::MessageBox(owner, "Ihre Formel hat einen Fehler !", "Formel inkorrekt", ui::Icon::Error);
}

// Runs the function dialog until check accepts what was typed (the name and
// the expression, which check may tidy) and returns the name. After Abbruch the
// current function is what it was before the command: a rejected text
// never stays behind as the current one.
template <typename Check>
std::optional<std::string> AskFunctionUntil(State& state, ui::Window* owner, std::string name,
                                            std::string text, Check check) {
    const std::string oldText = state.numerics.currentFunctionText;
    for (;;) {
        state.dialogs.cancelFlag = false;
        RunFunctionInputDialog(state, owner, name, text);
        if (state.dialogs.cancelFlag) {
            state.numerics.currentFunctionText = oldText;
            return std::nullopt;
        }
        name = state.dialogs.textBuffer;
        text = state.numerics.currentFunctionText;
        if (check(name, text)) return name;
    }
}

void StoreName(State& state, const std::string& name) {
    state.numerics.currentFunctionName = name;
    RepaintFunctionViews(state);
}

void EvaluateOnce(State& state, ui::Window* owner) {
    NumericsState& numerics = state.numerics;
    DialogBuffers& dialogs = state.dialogs;
    const std::string_view text = numerics.currentFunctionText;
    dialogs.dialogTitle =
        numerics.currentFunctionName + " = " + std::string(CutToChars(text, kTitleFunctionChars));
    if (CharCount(text) > kTitleFunctionChars) dialogs.dialogTitle += " ...";
    dialogs.firstLabel = "Wert der Variablen X :";
    dialogs.secondLabel = "Wert der Variablen Y :";
    dialogs.textBuffer = "0";
    dialogs.cancelFlag = false;
    RunTwoValueDialog(state,
                      {.name = "ZWEIERF_DIALOG", .lowerPreset = LowerPreset::TextBuffer, .owner = owner});
    if (dialogs.cancelFlag) return;
    if (!CompileCurrentFunction(state)) {
        ui::MessageBox(owner, "Ihre Formelsyntax hat einen Fehler !", "Formel inkorrekt", ui::Icon::Error);
        return;
    }
    FunctionParser& parser = numerics.functionParser;
    const double result = parser.EvaluateExpression(dialogs.thirdValue, dialogs.secondValue);
    dialogs.firstValue = result;
    if (parser.Status() != ParserStatus::None) {
        const bool overflow = parser.Status() == ParserStatus::Mathematical;
        parser.ClearStatus();
        ui::MessageBox(owner, overflow ? " Mathematischer Überlauf" : " Fehler bei Berechnung",
                       "Funktionsergebnis", ui::Icon::Error);
        return;
    }
    std::string shown = FormatNumber(result);
    StripZeros(shown, result);
    ui::MessageBox(owner, "Ergebnis = " + shown, "Funktionsergebnis", ui::Icon::Information);
}

void ReportFileResult(FunctionFileResult result, ui::Window* owner, std::string_view done) {
    switch (result) {
        case FunctionFileResult::Done:
            ui::MessageBox(owner, done, "Funktion", ui::Icon::Information);
            break;
        case FunctionFileResult::SaveFailed:
            ShowSaveFailure(owner);
            break;
        case FunctionFileResult::Missing:
            break;
    }
}

// The chosen line of the function file, or an empty text.
std::string ChooseFunctionLine(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunFunctionSelectDialog(state, owner);
    return state.dialogs.textBuffer;
}

}  // namespace

void RepaintFunctionViews(State& state) {
    RepaintIfOpen(state, WorkingWindow::Function);
    RepaintIfOpen(state, WorkingWindow::Plotter);
}

bool CompileCurrentFunction(State& state) {
    FunctionParser& parser = state.numerics.functionParser;
    parser.ClearStatus();
    const bool compiled = parser.CompileExpression(state.numerics.currentFunctionText);
    if (!compiled) parser.ClearStatus();
    return compiled;
}

void ShowNumericMessage(ui::Window* owner, const NumericMessage& message) {
    const ui::Icon icon = message.icon == MessageIcon::Error ? ui::Icon::Error : ui::Icon::None;
    ui::MessageBox(owner, message.text, message.title, icon);
}

void LoadFunctionCommand(State& state, ui::Window* owner) {
    state.numerics.functionParser.ClearStatus();
    const std::string line = ChooseFunctionLine(state, owner);
    if (line.empty()) return;
    FunctionEntry entry = SplitFunctionLine(line);
    if (!FitsCurrentFunction(entry)) {
        ui::MessageBox(owner, "Funktionseintrag zu lang", "Funktion", ui::Icon::Warning);
        return;
    }
    state.numerics.currentFunctionName = std::move(entry.name);
    state.numerics.currentFunctionText = std::move(entry.text);
    RepaintFunctionViews(state);
}

void NewFunctionCommand(State& state, ui::Window* owner) {
    state.numerics.functionParser.ClearStatus();
    const std::optional<std::vector<std::string>> lines = ReadFunctionLines(FilePath(state));
    if (!lines) return;
    const std::optional<std::string> name = AskFunctionUntil(
        state, owner, ProposeFunctionName(*lines), "", [&](std::string& typedName, std::string& typedText) {
            RemoveBlanks(typedName);
            typedText = UpperCase(typedText);
            state.numerics.currentFunctionText = typedText;
            const bool taken = IsFunctionNameTaken(
                ReadFunctionLines(FilePath(state)).value_or(std::vector<std::string>{}), typedName);
            if (taken) {
                ui::MessageBox(owner, "Kurzbezeichner doppelt definiert!", "Kurzbezeichner", ui::Icon::Error);
            }
            const bool compiled = CompileCurrentFunction(state);
            if (!compiled) ReportFormulaFault(owner);
            return !taken && compiled;
        });
    if (name) StoreName(state, *name);
}

void EditFunctionCommand(State& state, ui::Window* owner) {
    NumericsState& numerics = state.numerics;
    numerics.functionParser.ClearStatus();
    const std::optional<std::string> name =
        AskFunctionUntil(state, owner, numerics.currentFunctionName, numerics.currentFunctionText,
                         [&](std::string& typedName, std::string& typedText) {
                             RemoveBlanks(typedName);
                             RemoveBlanks(typedText);
                             typedText = UpperCase(typedText);
                             numerics.currentFunctionText = typedText;
                             if (typedName.empty() || typedText.empty()) return false;
                             if (!CompileCurrentFunction(state)) {
                                 ReportFormulaFault(owner);
                                 return false;
                             }
                             return true;
                         });
    if (name) StoreName(state, *name);
}

void FunctionValueCommand(State& state, ui::Window* owner) {
    state.numerics.functionParser.ClearStatus();
    if (state.numerics.currentFunctionText.empty()) {
        NewFunctionCommand(state, owner);
        RepaintFunctionViews(state);
        if (state.numerics.currentFunctionText.empty()) return;
    }
    do {
        EvaluateOnce(state, owner);
    } while (ui::MessageBox(owner, "Weitere Berechnungen ?", "Funktionswert bestimmen", ui::Icon::Question,
                            ui::Buttons::YesNo) == ui::Answer::Yes);
}

void InsertFunctionCommand(State& state, ui::Window* owner) {
    const NumericsState& numerics = state.numerics;
    if (numerics.currentFunctionText.empty() || numerics.currentFunctionName.empty()) {
        ui::MessageBox(owner, "Keine Funktion definiert !", "Fehler in Funktionseingabe", ui::Icon::Error);
        return;
    }
    ReportFileResult(InsertFunctionLine(FilePath(state),
                                        numerics.currentFunctionName + "=" + numerics.currentFunctionText),
                     owner, "Funktion eingefügt");
}

void RemoveFunctionCommand(State& state, ui::Window* owner) {
    const std::string line = ChooseFunctionLine(state, owner);
    if (line.empty()) return;
    ReportFileResult(RemoveFunctionLine(FilePath(state), line), owner, "Funktion entfernt");
}

}  // namespace rtx
