#include "ph/ph_shared_commands.h"

#include "ph/ph_dialogs.h"
#include "ph/selection_error.h"
#include "platform/ui/message_box.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"

namespace rtx {

namespace {

ui::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return ui::Icon::Warning;
        case MessageIcon::Error:
            return ui::Icon::Error;
        case MessageIcon::None:
            break;
    }
    return ui::Icon::None;
}

}  // namespace

void Show(ui::Window* owner, const PhMessage& message) {
    ui::MessageBox(owner, message.text, message.caption, IconOf(message.icon));
}

bool Passes(ui::Window* owner, const std::optional<PhMessage>& refusal) {
    if (refusal) Show(owner, *refusal);
    return !refusal;
}

void ShowLines(State& state, const std::vector<std::string>& lines, ui::Window* owner) {
    for (std::size_t i = 0; i < lines.size() && i < state.workpad.lines.size(); ++i) {
        SetWorkpadLine(state.workpad, static_cast<int>(i), lines[i]);
    }
    state.dialogs.cancelFlag = false;
    ShowWorkpad(state, owner, "ZPAD_PH");
}

std::string TablePath(const State& state) { return PhTablePath(state.shell.programFolder); }

std::optional<PhEntry> SelectEntry(State& state, PhKind kind, ui::Window* owner) {
    const std::string path = TablePath(state);
    const std::vector<std::string> names = PhTableNames(path, kind).value_or(std::vector<std::string>{});
    const std::optional<std::string> chosen =
        RunPhSelection(state, "PH_SELECT", PhSelectHeading(kind), names, owner);
    PhLookup lookup = SelectPhEntry(path, kind, chosen);
    if (lookup.error) {
        Show(owner, SelectionErrorMessage(*lookup.error, kPhTableName));
        return std::nullopt;
    }
    return std::move(lookup.entry);
}

}  // namespace rtx
