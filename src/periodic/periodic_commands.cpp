#include "periodic/periodic_commands.h"

#include "periodic/formula_identifier.h"
#include "periodic/group_info.h"
#include "periodic/ion_information.h"
#include "periodic/periodic_dialogs.h"
#include "periodic/reference_tables.h"
#include "platform/ui/message_box.h"
#include "shell/help_files.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"

namespace rtx {

namespace {

constexpr const char* kWorkpadDialog = "ZPAD_PSE";

void Show(ui::Window* owner, const PeriodicMessage& message) {
    ui::MessageBox(owner, message.text, message.caption,
                   message.icon == PeriodicMessage::Icon::Error ? ui::Icon::Error : ui::Icon::None);
}

void ShowResult(State& state, const PadResult& result, ui::Window* owner) {
    WriteWorkpadResult(state.workpad, result.title, result.lines);
    state.dialogs.cancelFlag = false;
    ShowWorkpad(state, owner, kWorkpadDialog);
}

// KATION_DIALOG: up to 39 characters into TextBuffer; false when cancelled.
bool ReadIonText(State& state, const char* prompt, ui::Window* owner) {
    state.dialogs.dialogTitle = prompt;
    state.dialogs.cancelFlag = false;
    RunOneValueDialog(state, {.name = "KATION_DIALOG", .kind = ValueKind::Text, .owner = owner});
    return !state.dialogs.cancelFlag;
}

void ShowIonInformation(State& state, const IonInformation& info, ui::Window* owner) {
    for (const PeriodicMessage& message : info.messages) Show(owner, message);
    if (info.result) ShowResult(state, *info.result, owner);
}

void IdentifierStep(State& state, ui::Window* owner) {
    if (!ReadIonText(state, kIdentifierPrompt, owner) || state.dialogs.textBuffer.empty()) {
        state.periodic.identifierRepeat = 2;
        return;
    }
    const IdentifierOutcome outcome = IdentifyFormula(state.stoich.elements, state.dialogs.textBuffer);
    if (outcome.message) {
        Show(owner, *outcome.message);
        return;
    }
    state.dialogs.dialogTitle = outcome.formulaLine;
    state.dialogs.firstLabel = outcome.resultLine;
    RunIdentifierDialog(state, owner);
}

}  // namespace

void GroupInfoCommand(State& state, ui::Window* owner) {
    if (!RunGroupDialog(state, owner)) return;
    const std::optional<PadResult> result =
        GroupInfo(state.stoich.elements, state.periodic.groupNumber, state.periodic.groupKind);
    if (!result) {
        ui::MessageBox(owner, kNoGroupMarked, kGroupInfoCaption, ui::Icon::Error);
        return;
    }
    ShowResult(state, *result, owner);
}

void CationInfoCommand(State& state, ui::Window* owner) {
    if (!ReadIonText(state, kCationPrompt, owner)) return;
    ShowIonInformation(state, CationInformation(state.stoich.elements, state.dialogs.textBuffer), owner);
}

void AnionInfoCommand(State& state, ui::Window* owner) {
    if (!ReadIonText(state, kAnionPrompt, owner)) return;
    ShowIonInformation(state, AnionInformation(state.dialogs.textBuffer), owner);
}

void FormulaIdentifierCommand(State& state, ui::Window* owner) {
    state.periodic.identifierRepeat = 1;
    while (state.periodic.identifierRepeat == 1) IdentifierStep(state, owner);
}

void FormulaExerciserCommand(State& state, ui::Window* owner) { RunExerciserDialog(state, owner); }

bool ReferenceTableCommand(State& state, int command, ui::Window* owner) {
    const std::optional<PadResult> table = ReferenceTable(command);
    if (!table) return false;
    ShowResult(state, *table, owner);
    return true;
}

void PeriodicHelpCommand(State& state) { OpenHelpFile(state, "RTX_HELP/PSE.HLP"); }

}  // namespace rtx
