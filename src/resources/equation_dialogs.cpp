#include "resources/equation_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

const ui::DialogTemplate& GlInput() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "GL_INPUT";
        d.caption = "Gleichungsauswahl";
        d.size = {210, 80};
        d.controls = {
            Text(65524, "", {8, 6, 194, 10}),
            Label("Bitte die chemische Gleichung eingeben :", {8, 20, 194, 10}),
            Edit(104, {8, 32, 194, 12}),
            DefaultButton(1, "&OK", {45, 58, 50, 14}),
            Button(2, "&Abbruch", {115, 58, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& GlSelect() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "GL_SELECT";
        d.caption = "Auswahlfenster";
        d.size = {146, 137};
        d.controls = {
            Text(199, "", {8, 6, 130, 10}),
            // As wide as the dialog allows: the substitute font needs more than the list's width.
            Label("bitte per Mausklick aus Liste auswählen :", {8, 18, 136, 10}),
            Control(ui::ControlKind::ListBox, 110, "", {8, 32, 130, 76}, ui::kVScroll),
            DefaultButton(1, "&OK", {48, 115, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& TitraMlG() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "TITRA_ML_G";
        d.caption = "Titration";
        d.size = {187, 52};
        d.controls = {
            // Closer to the left edge, so that the longer line fits in the substitute font.
            Label("Vorlagenart des Titranden definieren :", {4, 6, 179, 10}),
            Label("Vorlage in ml eingeben oder als Einwaage in Gramm ?", {4, 17, 179, 10}),
            DefaultButton(1, "&ml", {38, 32, 50, 14}),
            Button(2, "&Gramm", {99, 32, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
