// Modal dialogs take the script lines that follow them; modeless ones are the
// button rows.

#include <algorithm>

#include "platform/script/key_names.h"
#include "platform/script/script_backend.h"
#include "platform/script/script_backend_parts.h"

namespace ui::script {

Failure ScriptBackend::PerformInDialog(const Action& action, ScriptDialog& dialog) {
    const std::vector<int>& n = action.numbers;
    switch (action.kind) {
        case ActionKind::Set:
            return dialog.TypeText(n[0], action.text);
        case ActionKind::Check:
            return dialog.Click(n[0], CheckState::Checked);
        case ActionKind::Uncheck:
            return dialog.Click(n[0], CheckState::Unchecked);
        case ActionKind::Select:
            return dialog.Select(n[0], std::vector<int>(n.begin() + 1, n.end()));
        case ActionKind::Press:
            return dialog.Press(n[0]);
        case ActionKind::Key:
            return DialogKeys(action.keys, dialog);
        case ActionKind::Button:
            return PressRowButton(action);
        case ActionKind::Answer:
            return Misfit(action, "es ist keine Meldung offen, sondern der Dialog " + dialog.Template().name);
        default:
            return Misfit(action, "der Dialog " + dialog.Template().name + " ist offen");
    }
}

Failure ScriptBackend::DialogKeys(const std::vector<KeyEvent>& keys, ScriptDialog& dialog) {
    for (const KeyEvent& key : keys) {
        if (dialog.Ended()) return "Taste " + KeyName(key) + ": der Dialog ist schon geschlossen";
        const bool plain = key.modifier == Modifier::None;
        if (plain && key.virtualKey == vk::Enter) {
            if (Failure failure = dialog.PressByKey(dialog.EnterButton())) return failure;
        } else if (plain && key.virtualKey == vk::Escape) {
            if (Failure failure = dialog.PressByKey(kCancelId)) return failure;
        } else {
            return "Taste " + KeyName(key) + ": im Dialog " + dialog.Template().name +
                   " gehen nur Enter und Escape";
        }
    }
    return {};
}

Point ScriptBackend::CentredOnScreen(Size dialogUnits) const {
    const BaseUnits units;
    const int width = dialogUnits.width * units.horizontal / 4;
    const int height = dialogUnits.height * units.vertical / 8;
    return {std::max((settings_.screen.width - width) / 2, 0),
            std::max((settings_.screen.height - height) / 2, 0)};
}

int ScriptBackend::RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                                  Window* owner) {
    if (RefusedWhilePainting("Dialog " + dialogTemplate.name)) return kCancelId;
    ScriptDialog dialog(dialogTemplate, procedure, DialogMode::Modal, owner,
                        CentredOnScreen(dialogTemplate.size), transcript_);
    const bool resultList = dialogTemplate.role == DialogRole::ResultList;
    if (!resultList)
        transcript_.Write("dialog " + dialogTemplate.name + " " + Quoted(dialogTemplate.caption));
    modalDialogs_.push_back(&dialog);
    procedure.OnInit(dialog);
    if (resultList) {
        transcript_.Write("workpad " + std::string(procedure.Name()));
        for (const std::string& entry : dialog.FirstListEntries()) transcript_.WriteListing(entry);
    }
    while (!dialog.Ended()) {
        const Action* action = NextAction();
        if (action == nullptr) {
            CancelAtEnd(dialog);
            break;
        }
        Carry(*action, [&] { return PerformInDialog(*action, dialog); });
    }
    modalDialogs_.pop_back();
    return dialog.Result();
}

void ScriptBackend::CancelAtEnd(ScriptDialog& dialog) {
    dialog.Procedure().OnCommand(dialog, kCancelId, Notification::Clicked);
    if (!dialog.Ended()) dialog.End(kCancelId);
}

DialogHandle* ScriptBackend::CreateModelessDialog(const DialogTemplate& dialogTemplate,
                                                  DialogProcedure& procedure, Window* owner,
                                                  Placement placement, Point position) {
    const BaseUnits units;
    const Point topLeft = placement == Placement::ChildTopLeft
                              ? Point{0, 0}
                              : Point{position.x * units.horizontal / 4, position.y * units.vertical / 8};
    rows_.push_back(std::make_unique<ScriptDialog>(dialogTemplate, procedure, DialogMode::Modeless, owner,
                                                   topLeft, transcript_));
    ScriptDialog* row = rows_.back().get();
    procedure.OnInit(*row);
    return row;
}

}  // namespace ui::script
