#include "numerics/calculus_commands.h"

#include "numerics/function_commands.h"
#include "numerics/function_dialogs.h"
#include "numerics/newton_root.h"
#include "numerics/romberg_integration.h"
#include "platform/ui/message_box.h"
#include "shell/shared_dialogs.h"

namespace rtx {

namespace {

// The current function compiled, or the box that says why there is none to work on.
bool CompiledCurrentFunction(State& state, ui::Window* owner) {
    if (state.numerics.currentFunctionText.empty()) {
        ui::MessageBox(owner, "Keine Funktion definiert !", "Fehler in Funktionseingabe", ui::Icon::Error);
        return false;
    }
    if (!CompileCurrentFunction(state)) {
        ui::MessageBox(owner, "Ihre Formelsyntax hat einen Fehler !", "Formel inkorrekt", ui::Icon::Error);
        return false;
    }
    return true;
}

void RombergError(ui::Window* owner, const char* text) {
    ui::MessageBox(owner, text, kRombergErrorTitle, ui::Icon::Error);
}

}  // namespace

void RombergIntegrationCommand(State& state, ui::Window* owner) {
    FunctionParser& parser = state.numerics.functionParser;
    parser.ClearStatus();
    if (!CompiledCurrentFunction(state, owner)) return;
    if (ExpressionUsesY(state.numerics.currentFunctionText)) {
        RombergError(owner, kRombergNoOde);
        return;
    }
    DialogBuffers& dialogs = state.dialogs;
    dialogs.dialogTitle = kRombergTitle;
    dialogs.firstLabel = "Integral-Startwert :";
    dialogs.secondLabel = "Integral-Endwert :";
    dialogs.cancelFlag = false;
    RunTwoValueDialog(state, {.name = "ZWEIERF_DIALOG", .owner = owner});
    if (dialogs.cancelFlag) return;
    const double a = dialogs.thirdValue;
    const double b = dialogs.secondValue;
    // Written so that a range with a limit that is not a number is refused too.
    if (!(b > a)) {
        RombergError(owner, kRombergBadRange);
        return;
    }
    const std::optional<double> eps =
        ReadFunctionValue(state, owner, "Fehlerschranke eingeben: ", kRombergDefaultTolerance);
    if (!eps) return;
    ShowNumericMessage(owner, RombergMessage(RombergIntegral(parser, a, b, *eps)));
}

void NewtonRootCommand(State& state, ui::Window* owner) {
    FunctionParser& parser = state.numerics.functionParser;
    parser.ClearStatus();
    if (!CompiledCurrentFunction(state, owner)) return;
    DialogBuffers& dialogs = state.dialogs;
    dialogs.dialogTitle = NewtonDialogTitle(state.numerics.currentFunctionText);
    dialogs.firstLabel = kNewtonStartLabel;
    dialogs.secondLabel = kNewtonToleranceLabel;
    dialogs.textBuffer = kNewtonTolerancePreset;
    dialogs.cancelFlag = false;
    RunTwoValueDialog(state, {.name = "NULLSTELLEN_DIALOG",
                              .lowerPreset = LowerPreset::TextBuffer,
                              .owner = owner,
                              .upperPreset = kNewtonStartPreset});
    if (dialogs.cancelFlag) return;
    const double start = dialogs.thirdValue;
    const double eps = dialogs.secondValue;
    if (eps == 0.0) {
        ui::MessageBox(owner, kNewtonZeroTolerance, kNewtonTitle, ui::Icon::Error);
        return;
    }
    ShowNumericMessage(owner, NewtonMessage(NewtonRootSearch(parser, start, eps)));
}

}  // namespace rtx
