#include "matrix/matrix_commands.h"

#include <filesystem>
#include <optional>
#include <string>

#include "matrix/hadamard_condition.h"
#include "matrix/householder.h"
#include "matrix/linear_solve.h"
#include "matrix/matrix_arithmetic.h"
#include "matrix/matrix_edit.h"
#include "matrix/matrix_extent.h"
#include "matrix/matrix_file.h"
#include "matrix/matrix_messages.h"
#include "matrix/matrix_tex.h"
#include "matrix/matrix_workpad_lines.h"
#include "matrix/symmetric_eigenvalues.h"
#include "measurement/table_dialogs.h"
#include "platform/ui/message_box.h"
#include "resources/matrix_menu.h"
#include "shell/help_files.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"
#include "text/safe_save.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

namespace id = res::matrix_command;

ui::Icon IconOf(MatrixIcon icon) {
    switch (icon) {
        case MatrixIcon::Information:
            return ui::Icon::Information;
        case MatrixIcon::Warning:
            return ui::Icon::Warning;
        case MatrixIcon::Stop:
            return ui::Icon::Error;
    }
    return ui::Icon::Error;
}

void Show(ui::Window* owner, const MatrixMessage& message) {
    ui::MessageBox(owner, message.text, message.title, IconOf(message.icon));
}

// True when the command may go on; otherwise its message (if any) was shown.
bool Succeeded(ui::Window* owner, MatrixCommand command, MatrixStatus status) {
    const std::optional<MatrixMessage> message = FailureMessage(command, status);
    if (message) Show(owner, *message);
    return status == MatrixStatus::Ok;
}

void ShowResult(State& state, ui::Window* owner, const MatrixWorkpadResult& result) {
    WriteWorkpadResult(state.workpad, result.title, result.lines);
    ShowWorkpad(state, owner, "ZPAD_LGS");
}

// After A was replaced or reloaded: cursor to A[1,1], the view from column 1.
void ResetView(State& state, ui::Window* owner) {
    ResetCursor(state.matrixCursor);
    if (owner) owner->SetScrollPosition(ui::Orientation::Horizontal, 1);
}

void ReplaceA(State& state, ui::Window* owner, const MatrixCells& result) {
    ReplaceMatrixA(state.matrix, result);
    ResetView(state, owner);
}

std::optional<std::string> ChooseFile(State& state, ui::Window* owner, FileDialogMode mode,
                                      std::string_view pattern, std::string_view filterText) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, mode, pattern, filterText, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    return state.dialogs.fileName;
}

constexpr std::string_view kSystemPattern = "*.LGS", kSystemFilter = "Lin. Gleichung (*.LGS)";
constexpr std::string_view kMatrixPattern = "*.MAT", kMatrixFilter = "Matrix (*.MAT)";
constexpr std::string_view kTexPattern = "*.TEX", kTexFilter = "TeX-Ausgabe (*.TEX)";

// A folder that does not exist is the file that "cannot be created"; a
// failure while writing is the common save failure.
void ReportSaveFailure(const std::string& path, ui::Window* owner) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        ui::MessageBox(owner, "Fehler bei Dateiauswahl", "Falsche Eingabe", ui::Icon::Error);
        return;
    }
    ShowSaveFailure(owner);
}

void LoadFile(State& state, ui::Window* owner, MatrixFileKind kind) {
    const bool system = kind == MatrixFileKind::System;
    const std::optional<std::string> path =
        ChooseFile(state, owner, FileDialogMode::Open, system ? kSystemPattern : kMatrixPattern,
                   system ? kSystemFilter : kMatrixFilter);
    if (!path) return;
    switch (ReadMatrixFile(*path, kind, state.matrix)) {
        case MatrixFileResult::Done:
            ResetView(state, owner);
            return;
        case MatrixFileResult::BeyondRange:
            ui::MessageBox(owner, "Datei fehlerhaft: Zahl zu groß", "Dateifehler", ui::Icon::Warning);
            return;
        case MatrixFileResult::NotOpened:
        case MatrixFileResult::NotSaved:
            ui::MessageBox(owner, "Datei konnte nicht geöffnet werden", "Dateifehler", ui::Icon::Warning);
            return;
    }
}

void SaveMatrixFile(State& state, ui::Window* owner, MatrixFileKind kind) {
    const bool system = kind == MatrixFileKind::System;
    const std::optional<std::string> path =
        ChooseFile(state, owner, FileDialogMode::Save, system ? kSystemPattern : kMatrixPattern,
                   system ? kSystemFilter : kMatrixFilter);
    if (!path) return;
    if (WriteMatrixFile(*path, kind, state.matrix) != MatrixFileResult::Done) ReportSaveFailure(*path, owner);
}

// The name of the unknowns, or nothing after Abbruch.
std::optional<std::string> AskUnknownsName(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = "Bezeichnung der Unbekannten :";
    state.dialogs.secondLabel = "x";
    OneValueOptions options;
    options.preset = ValuePreset::SecondLabel;
    options.kind = ValueKind::Text;
    options.textChars = kTexNameChars;
    options.owner = owner;
    RunOneValueDialog(state, options);
    if (state.dialogs.cancelFlag) return std::nullopt;
    return state.dialogs.textBuffer;
}

// Save dialog, square check, solution (121), the name (120, 121), and only
// then the file, so that an Abbruch anywhere leaves an existing file alone.
void SaveTex(State& state, ui::Window* owner, int command) {
    const std::optional<std::string> path =
        ChooseFile(state, owner, FileDialogMode::Save, kTexPattern, kTexFilter);
    if (!path) return;
    const MatrixStore& store = state.matrix;
    const std::optional<int> n = SquareSize(store.matrixA);
    const MatrixCommand which = command == id::kTexSystem     ? MatrixCommand::TexSystem
                                : command == id::kTexSolution ? MatrixCommand::TexSolution
                                : command == id::kTexMatrix   ? MatrixCommand::TexMatrix
                                                              : MatrixCommand::TexDeterminant;
    if (!n) {
        Succeeded(owner, which, MatrixStatus::NotSquare);
        return;
    }
    std::string tex;
    if (command == id::kTexMatrix || command == id::kTexDeterminant) {
        tex = TexMatrix(store, *n,
                        command == id::kTexMatrix ? TexBrackets::Parentheses : TexBrackets::SquareBrackets);
    } else {
        SolveResult solution;
        if (command == id::kTexSolution) {
            solution = SolveMatrixSystem(store);
            if (!Succeeded(owner, which, solution.status)) return;
            state.matrix.solution = solution.x;
        }
        const std::optional<std::string> name = AskUnknownsName(state, owner);
        if (!name) return;
        tex = command == id::kTexSystem ? TexSystem(store, *n, *name)
                                        : TexSolution(store, *n, solution.x, *name);
    }
    if (SaveFile(*path, tex) != SaveResult::Saved) ReportSaveFailure(*path, owner);
}

void Solve(State& state, ui::Window* owner) {
    const SolveResult result = SolveMatrixSystem(state.matrix);
    if (!Succeeded(owner, MatrixCommand::Solve, result.status)) return;
    state.matrix.solution = result.x;
    ShowResult(state, owner, SolutionLines(result));
}

void ShowDeterminant(State& state, ui::Window* owner) {
    const DeterminantResult result = Determinant(state.matrix.matrixA);
    if (!Succeeded(owner, MatrixCommand::Determinant, result.status)) return;
    Show(owner, DeterminantMessage(result.value));
}

void Invert(State& state, ui::Window* owner) {
    const InverseResult result = InvertMatrix(state.matrix.matrixA);
    if (Succeeded(owner, MatrixCommand::Inverse, result.status)) ReplaceA(state, owner, result.inverse);
}

void Householder(State& state, ui::Window* owner) {
    const HouseholderResult result = HouseholderReduce(state.matrix.matrixA);
    if (Succeeded(owner, MatrixCommand::Householder, result.status))
        ReplaceA(state, owner, result.tridiagonal);
}

void Eigenvalues(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = "Eigenwerte von Matrizen (Householder/QR-Methode)";
    state.dialogs.firstLabel = "Max. Anzahl von Iterationen";
    state.dialogs.secondLabel = "Max. Ergebnis-Genauigkeit";
    state.dialogs.textBuffer = "0.00001";
    TwoValueOptions options;
    options.name = "EIGEN_DIALOG";
    options.upperPreset = "25";
    options.lowerPreset = LowerPreset::TextBuffer;
    options.owner = owner;
    RunTwoValueDialog(state, options);
    if (state.dialogs.cancelFlag) return;
    const EigenvalueResult result = SymmetricEigenvalues(
        state.matrix.matrixA, IterationLimitOf(state.dialogs.thirdValue), state.dialogs.secondValue);
    if (Succeeded(owner, MatrixCommand::Eigenvalues, result.status))
        ShowResult(state, owner, EigenvalueLines(result));
}

void Hadamard(State& state, ui::Window* owner) {
    const HadamardResult result = HadamardCondition(state.matrix.matrixA);
    if (Succeeded(owner, MatrixCommand::Hadamard, result.status))
        ShowResult(state, owner, HadamardLines(result));
}

void Arithmetic(State& state, ui::Window* owner, MatrixCommand command) {
    const MatrixStatus status =
        command == MatrixCommand::Sum ? AddMatrixB(state.matrix) : MultiplyByMatrixB(state.matrix);
    if (Succeeded(owner, command, status)) ResetView(state, owner);
}

}  // namespace

bool RunMatrixCommand(State& state, ui::Window* owner, int command) {
    MatrixStore& store = state.matrix;
    MatrixCursor& cursor = state.matrixCursor;
    switch (command) {
        case id::kLoadSystem:
            LoadFile(state, owner, MatrixFileKind::System);
            return true;
        case id::kLoadMatrix:
            LoadFile(state, owner, MatrixFileKind::Matrix);
            return true;
        case id::kSaveSystem:
            SaveMatrixFile(state, owner, MatrixFileKind::System);
            return true;
        case id::kSaveMatrix:
            SaveMatrixFile(state, owner, MatrixFileKind::Matrix);
            return true;
        case id::kTexSystem:
        case id::kTexSolution:
        case id::kTexMatrix:
        case id::kTexDeterminant:
            SaveTex(state, owner, command);
            return true;
        case id::kClearSystem:
            ClearSystem(store);
            ResetView(state, owner);
            return true;
        case id::kRemoveRow:
            RemoveRow(store, cursor.cursorRow);
            return true;
        case id::kRemoveColumn:
            RemoveColumn(store, cursor.cursorColumn);
            return true;
        case id::kToRightHandSide:
            GoToRightHandSide(cursor);
            return true;
        case id::kToFirstElement:
            ResetCursor(cursor);
            return true;
        case id::kTranspose:
            TransposeMatrixA(store);
            ResetView(state, owner);
            return true;
        case id::kSolve:
            Solve(state, owner);
            return true;
        case id::kDeterminant:
            ShowDeterminant(state, owner);
            return true;
        case id::kInverse:
            Invert(state, owner);
            return true;
        case id::kHouseholder:
            Householder(state, owner);
            return true;
        case id::kEigenvalues:
            Eigenvalues(state, owner);
            return true;
        case id::kHadamard:
            Hadamard(state, owner);
            return true;
        case id::kAdd:
            Arithmetic(state, owner, MatrixCommand::Sum);
            return true;
        case id::kMultiply:
            Arithmetic(state, owner, MatrixCommand::Product);
            return true;
        case id::kCopyAToB:
            CopyAToB(store);
            Show(owner, CopiedAToBMessage());
            return true;
        case id::kCopyBToA:
            CopyBToA(store);
            ResetView(state, owner);
            return true;
        case id::kSwapAAndB:
            SwapAAndB(store);
            ResetView(state, owner);
            return true;
        case id::kClearB:
            ClearMatrixB(store);
            Show(owner, ClearedBMessage());
            return true;
        case id::kCellFormat:
            if (const std::optional<DisplayFormat> format =
                    RunFormatDialog(state, owner, "Zellenformat der Matrix festlegen:"))
                store.cellFormat = static_cast<std::uint8_t>(DisplayFormatCode(*format));
            return true;
        case id::kHelpWindow:
            OpenHelpFile(state, "RTX_HELP/LGS_MAT.HLP");
            return true;
        case id::kHelpKeys:
            OpenHelpFile(state, "RTX_HELP/TAST_LGS.HLP");
            return true;
        default:
            return false;
    }
}

}  // namespace rtx
