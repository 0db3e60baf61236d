#include "resources/macro_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

namespace {
constexpr int kMacroRows = 10;
}

const ui::DialogTemplate& FormelMacro() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "FORMELMACRO";
        d.caption = "Formelmacros definieren";
        d.size = {220, 158};
        d.controls.push_back(
            Label("Abkürzung           Bezeichnung                            Molmasse", {8, 6, 204, 10}));
        for (int row = 0; row < kMacroRows; ++row) {
            const int y = 19 + 12 * row;
            const std::string label = std::string("Z") + static_cast<char>('a' + row) + " :";
            d.controls.push_back(Label(label, {8, y + 2, 22, 10}));
            d.controls.push_back(Edit(102 + row, {32, y, 118, 11}));
            ui::ControlTemplate mass = Edit(112 + row, {154, y, 58, 11});
            mass.text = "0";
            d.controls.push_back(mass);
        }
        d.controls.push_back(DefaultButton(1, "&OK", {48, 140, 50, 14}));
        d.controls.push_back(Button(2, "&Abbruch", {122, 140, 50, 14}));
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& TexEinstell() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "TEX_EINSTELL";
        d.caption = "TeX - Einstellungen";
        d.size = {132, 94};
        d.controls = {
            Control(ui::ControlKind::GroupBox, kStaticId, "Schriftgröße", {6, 2, 120, 46}),
            Control(ui::ControlKind::RadioButton, 103, "&Normal size", {14, 14, 104, 10}),
            Control(ui::ControlKind::RadioButton, 104, "&Large size", {14, 24, 104, 10}),
            Control(ui::ControlKind::RadioButton, 105, "&Huge size", {14, 34, 104, 10}),
            Control(ui::ControlKind::GroupBox, kStaticId, "Umrahmung", {6, 50, 120, 25}),
            Control(ui::ControlKind::CheckBox, 106, " &Rahmen", {14, 62, 104, 10}),
            DefaultButton(1, "&OK", {14, 78, 48, 14}),
            Button(2, "&Abbruch", {70, 78, 48, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
