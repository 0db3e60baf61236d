#include "resources/measurement_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

namespace {

ui::ControlTemplate Radio(int id, std::string text, ui::Rect rect) {
    return Control(ui::ControlKind::RadioButton, id, std::move(text), rect);
}

}  // namespace

const ui::DialogTemplate& MessFormat() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("MESS_FORMAT", "Zahlen-Darstellungsformat", {150, 186});
        const char* const texts[] = {"&2 Nachkommastellen",  "&3 Nachkommastellen",  "&4 Nachkommastellen",
                                     "&5 Nachkommastellen",  "&6 Nachkommastellen",  "&8 Nachkommastellen",
                                     "&10 Nachkommastellen", "12 &Nachkommastellen", "0.nnn&E+mm Format",
                                     "nur &ganze Zahlen"};
        d.controls = {Text(kFormatTitle, "", {8, 6, 134, 10}),
                      Control(ui::ControlKind::GroupBox, kStaticId, "", {8, 18, 134, 140})};
        for (int i = 0; i < 10; ++i)
            d.controls.push_back(Radio(kFormatFirstRadio + i, texts[i], {16, 26 + 13 * i, 118, 12}));
        AddOkCancel(d, 166);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& MessFuellen() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("MESS_FUELLEN", "Meßwertspalte automatisch füllen", {180, 118});
        d.controls = {
            Label("Startwert :", {8, 10, 70, 10}),
            Edit(kFillStart, {82, 8, 90, 12}),
            Label("Schrittweite :", {8, 28, 70, 10}),
            Edit(kFillStep, {82, 26, 90, 12}),
            Label("Anzahl Schritte :", {8, 46, 70, 10}),
            Edit(kFillSteps, {82, 44, 90, 12}),
            Control(ui::ControlKind::GroupBox, kStaticId, "", {8, 62, 164, 26}),
            Radio(kFillXColumn, "X-Spalte", {20, 71, 60, 12}),
            Radio(kFillYColumn, "Y-Spalte", {100, 71, 60, 12}),
        };
        AddOkCancel(d, 96);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& SpaltenWahl() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("SPALTEN_WAHL", "Meßwert-Bearbeitung", {190, 52});
        d.controls = {
            Text(kChooseColumnText, "", {8, 8, 174, 10}),
            DefaultButton(1, "&X-Werte", {38, 30, 50, 14}),
            Button(2, "&Y-Werte", {102, 30, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& WertEdit() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("WERT_EDIT", "Wert editieren", {140, 52});
        d.controls = {
            Edit(kEditValueField, {8, 8, 124, 12}),
            DefaultButton(1, "&OK", {45, 30, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& VertrauenP() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("VERTRAUEN_P", "Vertrauensintervall P", {120, 82});
        d.controls = {
            Control(ui::ControlKind::GroupBox, kStaticId, "", {8, 4, 104, 50}),
            Radio(kConfidenceFirstRadio, "P = 90 %", {20, 12, 80, 12}),
            Radio(kConfidenceFirstRadio + 1, "P = 95%", {20, 25, 80, 12}),
            Radio(kConfidenceFirstRadio + 2, "P = 99%", {20, 38, 80, 12}),
            DefaultButton(1, "&OK", {35, 62, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& MessTex() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("MESS_TEX", "TeX-Tabelle generieren", {260, 124});
        const char* const labels[] = {
            "Überschrift  :", "Bezeichnung X :", "Bezeichnung Y :", "Einheit X-Achse :", "Einheit Y-Achse :"};
        for (int i = 0; i < 5; ++i) {
            d.controls.push_back(Label(labels[i], {8, 10 + 18 * i, 72, 10}));
            d.controls.push_back(Edit(kTexHeading + i, {84, 8 + 18 * i, 168, 12}));
        }
        d.controls.push_back(DefaultButton(1, "&OK", {105, 102, 50, 14}));
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
