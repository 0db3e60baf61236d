#include "resources/plot_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

const ui::DialogTemplate& GraphTyp() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("143", "Meßwert - Ausgleichsfunktion", {200, 150});
        d.controls = {
            Label("Typ der Ausgleichskurve", {8, 6, 184, 10}),
            Control(ui::ControlKind::ComboBox, kGraphTypeList, "", {8, 17, 184, 80}),
            Control(ui::ControlKind::CheckBox, kShowPointsBox, "Meßwerte einblenden", {8, 36, 184, 10}),
            Control(ui::ControlKind::CheckBox, kFunctionOnlyBox, "Nur Funktion f(x) plotten",
                    {8, 48, 184, 10}),
            Control(ui::ControlKind::CheckBox, kFunctionYAutoBox, "Y-Autoskalierung", {8, 60, 184, 10}),
            Label("X-Startwert :", {8, 76, 60, 10}),
            Edit(kXStartEdit, {70, 74, 122, 12}),
            Label("X-Endwert  :", {8, 90, 60, 10}),
            Edit(kXEndEdit, {70, 88, 122, 12}),
            Label("Y-Startwert :", {8, 104, 60, 10}),
            Edit(kYStartEdit, {70, 102, 122, 12}),
            Label("Y-Endwert :", {8, 118, 60, 10}),
            Edit(kYEndEdit, {70, 116, 122, 12}),
        };
        AddOkCancel(d, 132);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& ZoomReset() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("145", "Zoom zurücksetzen", {180, 50});
        d.controls = {
            Label("Meßgraph auf Autoskalierung zurücksetzen ? ", {8, 8, 164, 10}),
            DefaultButton(1, "&Autoscale", {24, 28, 56, 14}),
            Button(2, "Abbruch", {100, 28, 56, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
