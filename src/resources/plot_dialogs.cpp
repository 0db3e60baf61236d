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

const ui::DialogTemplate& GraphScale() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("144", "Bemaßung des Meßgraphen", {200, 150});
        d.controls = {
            Label("X min. :", {8, 8, 40, 10}),
            Edit(kScaleXMinEdit, {50, 6, 142, 12}),
            Label("X max. :", {8, 22, 40, 10}),
            Edit(kScaleXMaxEdit, {50, 20, 142, 12}),
            Label("Y min. :", {8, 36, 40, 10}),
            Edit(kScaleYMinEdit, {50, 34, 142, 12}),
            Label("Y max. :", {8, 50, 40, 10}),
            Edit(kScaleYMaxEdit, {50, 48, 142, 12}),
            Control(ui::ControlKind::CheckBox, kAutoscaleXBox, "X-Achse automatisch anpassen",
                    {8, 66, 184, 10}),
            Control(ui::ControlKind::CheckBox, kAutoscaleYBox, "Y-Achse automatisch anpassen",
                    {8, 78, 184, 10}),
            Control(ui::ControlKind::CheckBox, kShowLabelsBox, "Achsenbemaßung ein/aus", {8, 90, 184, 10}),
            Control(ui::ControlKind::CheckBox, kShowGridBox, "Grafikraster ein/aus", {8, 102, 184, 10}),
            Control(ui::ControlKind::CheckBox, kZeroOriginBox,
                    "X min und Y min bei Autoscale stets auf 0 setzen", {8, 114, 184, 10}),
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
