#include "resources/function_dialogs.h"

#include <initializer_list>

#include "resources/dialog_builder.h"

namespace rtx::res {

namespace {

constexpr int kLineHeight = 10;

// A fixed text a line and one OK button below.
ui::DialogTemplate InformationDialog(std::string name, std::string caption,
                                     std::initializer_list<const char*> lines) {
    const int height = 34 + kLineHeight * static_cast<int>(lines.size());
    ui::DialogTemplate d = Dialog(std::move(name), std::move(caption), {200, height});
    int y = 8;
    for (const char* line : lines) {
        d.controls.push_back(Label(line, {10, y, 180, kLineHeight}));
        y += kLineHeight;
    }
    d.controls.push_back(DefaultButton(1, "&OK", {75, y + 6, 50, 14}));
    return d;
}

// "Vertrauensintervall P": a radio button a level and one OK button.
ui::DialogTemplate ConfidenceDialog(std::string name, std::initializer_list<const char*> levels) {
    constexpr int kRadioHeight = 13;
    const int rows = static_cast<int>(levels.size());
    ui::DialogTemplate d = Dialog(std::move(name), "Vertrauensintervall P", {120, 44 + kRadioHeight * rows});
    d.controls.push_back(
        Control(ui::ControlKind::GroupBox, kStaticId, "", {8, 4, 104, 12 + kRadioHeight * rows}));
    int id = kConfidenceFirstChoice;
    int y = 12;
    for (const char* level : levels) {
        d.controls.push_back(Control(ui::ControlKind::RadioButton, id++, level, {20, y, 80, 12}));
        y += kRadioHeight;
    }
    d.controls.push_back(DefaultButton(1, "&OK", {35, y + 12, 50, 14}));
    return d;
}

}  // namespace

const ui::DialogTemplate& FunctionInput() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("134", "Funktionseingabe", {202, 79});
        d.controls = {
            Label("Funktionsausdruck mit Variablen x bzw. y :", {6, 4, 190, 10}),
            Edit(kFunctionTextEdit, {6, 15, 190, 12}),
            Label("Kurzbezeichnung für Funktion :", {6, 32, 120, 10}),
            Edit(kFunctionNameEdit, {126, 30, 70, 12}),
        };
        AddOkCancel(d, 58);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& FunctionSelect() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("135", "Funktion auswählen", {220, 150});
        d.controls = {
            Control(ui::ControlKind::GroupBox, kStaticId, "Formelübersicht", {6, 4, 208, 100}),
            Control(ui::ControlKind::ListBox, kFunctionList, "", {12, 16, 196, 84}, ui::kVScroll),
            Label("Funktion bitte per Mausklick selektieren", {6, 110, 208, 10}),
            DefaultButton(1, "OK", {40, 128, 50, 14}),
            Button(2, "&Abbruch", {130, 128, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& ParserHelp() {
    static const ui::DialogTemplate dialog = InformationDialog(
        "136", "Funktionen des Funktionsparsers",
        {"Grundrechenarten :  +  -  *  /  ^", "SIN, COS, TAN", "ASIN, ACOS, ATAN", "SINH, COSH, TANH",
         "LOG, LOG10, EXP, REZ = 1/x", "SQRT, SQR, ABS", "Variablen : X , Y   ( P für Pi )"});
    return dialog;
}

const ui::DialogTemplate& SeriesFileHelp() {
    static const ui::DialogTemplate dialog = InformationDialog(
        "137", "Statistik-Dateien",
        {"Die einfache Varianzanalyse und der Bartlett-Test", "können bis zu 10 Meßwert-Dateien verarbeiten.",
         "Die Meßwertreihen werden an Hand Ihrer Datei-", "Extension unterschieden. Nummerieren Sie beim ",
         "Speichern die Meßwert-Dateien wie folgt durch :", "z.B.  TEST.MS0,  TEST.MS1, TEST.MS2 ...",
         "RKW startet stets mit der .MS0-Datei", "und lädt den Rest automatisch."});
    return dialog;
}

}  // namespace rtx::res

namespace rtx::res {

const ui::DialogTemplate& TestConfidence() {
    static const ui::DialogTemplate dialog = ConfidenceDialog("138", {"P = 90 %", "P = 95%", "P = 99%"});
    return dialog;
}

const ui::DialogTemplate& BartlettConfidence() {
    static const ui::DialogTemplate dialog =
        ConfidenceDialog("139", {"P = 90 %", "P = 95%", "P = 97.5%", "P = 99%", "P = 99,9%"});
    return dialog;
}

}  // namespace rtx::res
