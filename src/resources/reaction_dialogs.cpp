#include "resources/reaction_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

const ui::DialogTemplate& ReactionSystemStart() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("141", "DGL-Reaktionssystem editieren", {170, 52});
        d.controls = {
            Label("DGL-System laden oder neu anlegen ?", {10, 8, 150, 10}),
            Button(kReactionLoadButton, "&Laden", {25, 30, 50, 14}),
            DefaultButton(kReactionNewButton, "&Neu", {95, 30, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

// Courier New, so that the reaction texts line up in the list.
const ui::DialogTemplate& ReactionSystemEdit() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("140", "DGL-System aus Elementarreaktionen editieren", {300, 196});
        d.fontFace = "Courier New";
        d.controls = {
            Control(ui::ControlKind::ListBox, kReactionList, "", {6, 6, 288, 96}, ui::kVScroll),
            Label("Elementarreaktion (ER) :", {6, 108, 110, 10}),
            Edit(kReactionTextEdit, {6, 119, 288, 12}),
            Label("Geschwindigkeitskonst. k:", {6, 138, 110, 10}),
            Edit(kReactionRateEdit, {120, 136, 80, 12}),
            DefaultButton(kReactionInsertButton, "ER einfügen", {6, 156, 90, 14}),
            Button(kReactionEditButton, "Markierte ER editieren", {105, 156, 90, 14}),
            Button(kReactionRemoveButton, "Markierte ER entfernen", {204, 156, 90, 14}),
            Button(1, "Fertig, DGL-System speichern", {6, 176, 140, 14}),
            Button(2, "&Abbruch", {204, 176, 90, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
