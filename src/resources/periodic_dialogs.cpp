#include "resources/periodic_dialogs.h"

#include <array>

#include "resources/dialog_builder.h"

namespace rtx::res {

namespace {

struct LabelledField {
    const char* label;
    int id;
};

// The element dialog's rows: label and the id of the value beside it.
constexpr std::array<LabelledField, 9> kElementFields = {{
    {"Element", 65436},
    {"Abkürzung", 65435},
    {"Ordnungszahl", 65429},
    {"Gruppe", 65434},
    {"Atommasse", 65427},
    {"Schmelzpunkt", 65433},
    {"Siedepunkt", 65432},
    {"Dichte", 65428},
    {"El.-Negativität", 65431},
}};

constexpr std::array<const char*, 4> kGroupKinds = {"Hauptgruppe", "Nebengruppe", "Lanthonoide", "Actinoide"};

}  // namespace

const ui::DialogTemplate& ElementDialog() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("142", "Element - Eigenschaften", {214, 120});
        for (int i = 0; i < static_cast<int>(kElementFields.size()); ++i) {
            const int y = 6 + 11 * i;
            d.controls.push_back(Label(kElementFields[static_cast<std::size_t>(i)].label, {8, y, 56, 10}));
            d.controls.push_back(Text(kElementFields[static_cast<std::size_t>(i)].id, "", {66, y, 100, 10}));
        }
        d.controls.push_back(PictureButton(580, {180, 6, 26, 26}));
        d.controls.push_back(DefaultButton(1, "OK", {168, 100, 38, 14}));
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& GruppenWahl() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("GRUPPEN_WAHL", "PSE-Gruppenauswahl", {150, 112});
        d.controls.push_back(Control(ui::ControlKind::GroupBox, kStaticId, "Gruppe", {6, 4, 50, 104}));
        for (int i = 0; i < 8; ++i) {
            d.controls.push_back(Control(ui::ControlKind::RadioButton, 105 + i, std::to_string(i + 1),
                                         {14, 17 + 11 * i, 36, 10}));
        }
        d.controls.push_back(Control(ui::ControlKind::GroupBox, kStaticId, "Art", {62, 4, 82, 60}));
        for (int i = 0; i < static_cast<int>(kGroupKinds.size()); ++i) {
            d.controls.push_back(Control(ui::ControlKind::CheckBox, 113 + i,
                                         kGroupKinds[static_cast<std::size_t>(i)],
                                         {70, 17 + 11 * i, 70, 10}));
        }
        d.controls.push_back(DefaultButton(1, "&OK", {78, 84, 50, 14}));
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& ZxIdent() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("ZX_IDENT", "Formel - Übungsprogramm", {241, 77});
        d.controls = {
            Text(65485, "", {8, 8, 225, 10}),
            Text(65486, "", {8, 24, 225, 10}),
            Shade({8, 42, 225, 1}),
            DefaultButton(65484, "Ich geb nicht auf !", {30, 54, 80, 14}),
            Button(65482, "Schluß", {131, 54, 80, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& ZyExerciser() {
    static const ui::DialogTemplate dialog = [] {
        // The verdict and the correction may take two lines; the answer
        // field must hold the request to go on.
        ui::DialogTemplate d = Dialog("ZY_EXERCISER", "Formel - Exerciser", {253, 148});
        d.controls = {
            Text(108, "", {8, 6, 237, 10}),
            Text(107, "", {8, 20, 237, 20}),
            Text(101, "", {8, 42, 237, 20}),
            Label("Ihr Lösungsvorschlag :", {8, 68, 90, 10}),
            Edit(102, {100, 66, 145, 12}),
            Control(ui::ControlKind::GroupBox, kStaticId, "Schwierigskeitsgrad :", {8, 84, 237, 28}),
            Control(ui::ControlKind::RadioButton, 103, "Mittel", {16, 98, 80, 10}),
            Control(ui::ControlKind::RadioButton, 104, "Prof-Overkill", {126, 98, 100, 10}),
            DefaultButton(105, "Weiter", {46, 124, 60, 14}),
            Button(106, "Schluß", {147, 124, 60, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
