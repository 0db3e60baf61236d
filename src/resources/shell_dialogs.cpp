#include "resources/shell_dialogs.h"

#include "resources/dialog_builder.h"
#include "resources/main_menu.h"

namespace rtx::res {

const ui::DialogTemplate& MolmassInput() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("MOLMASS_INPUT", "Formeleingabe", {215, 77});
        d.controls = {
            Text(65523, "", {8, 6, 199, 10}),
            Label("Bitte die chemische Formel eingeben :", {8, 20, 199, 10}),
            Edit(101, {8, 32, 199, 12}),
        };
        AddOkCancel(d, 55);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& Umrechnung() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("UMRECHNUNG", "Eingabe-Dialog", {241, 100});
        d.controls = {
            Text(65531, "", {8, 6, 225, 10}), Text(65532, "", {8, 26, 86, 10}), Edit(101, {98, 24, 135, 12}),
            Text(65530, "", {8, 48, 86, 10}), Edit(103, {98, 46, 135, 12}),
        };
        AddOkCancel(d, 76);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& Werteingabe() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("WERTEINGABE", "Eingabe-Dialog", {231, 76});
        d.controls = {
            Text(65525, "", {8, 6, 215, 20}),
            Edit(104, {8, 30, 215, 12}),
        };
        AddOkCancel(d, 54);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& Ergebnis() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("ERGEBNIS", "Ausgabe-Dialog", {199, 50});
        d.controls = {
            Text(65522, "", {8, 6, 183, 10}),
            Text(65521, "", {8, 18, 183, 10}),
            DefaultButton(65483, "Okay", {74, 32, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& MengeEing() {
    static const ui::DialogTemplate dialog = [] {
        // The prompt names the formula, up to 58 characters without a blank:
        // it takes a line of its own, with room for the words around it.
        ui::DialogTemplate d = Dialog("MENGE_EING", "Mengeneingabe", {288, 102});
        d.controls = {
            Text(65534, "", {8, 6, 272, 30}), Label("Menge  :", {8, 42, 62, 10}),
            Edit(101, {72, 40, 78, 12}),      Label("Reinheit  in % :", {8, 60, 62, 10}),
            Edit(103, {72, 58, 78, 12}),
        };
        AddOkCancel(d, 82);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& Zpad() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("ZPAD", "Retortix Kolbenstand Workpad", {283, 172});
        d.fontFace = "Courier New";
        d.fontPoints = 10;
        d.role = ui::DialogRole::ResultList;
        d.controls = {
            Control(ui::ControlKind::ListBox, 110, "", {34, 6, 243, 160}, ui::kMultiSelect | ui::kVScroll),
            PictureButton(650, {6, 6, 22, 22}),
            PictureButton(660, {6, 32, 22, 22}),
            PictureButton(670, {6, 58, 22, 22}),
            PictureButton(1, {6, 144, 22, 22}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& Design() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d =
            Dialog("DESIGN", "Info über Retortix Kolbenstand for Windows 1.03", {278, 144});
        d.controls = {
            PictureButton(450, {14, 14, 56, 56}),
            Text(kStaticId, "Retortix Kolbenstand", {84, 18, 184, 12}),
            Label("Universelles Chemiepaket incl. Meßwertverarbeitung", {84, 36, 184, 20}),
            Label("Version", {84, 66, 40, 10}),
            Label("10.11.96", {128, 66, 60, 10}),
            Shade({10, 92, 258, 1}),
            PictureButton(1, {124, 104, 30, 30}),
        };
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& SymbolRow() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("SYMBOL_ROW", "", {645, 22});
        d.hasCaption = false;
        d.role = ui::DialogRole::ButtonRow;
        d.controls.push_back(Shade({0, 0, 645, 1}));
        int x = 4;
        for (const auto& [button, command] : kSymbolRowCommands) {
            ui::ControlTemplate picture = PictureButton(button, {x, 4, 14, 14});
            // The button says what it does in the words of its menu command.
            picture.tooltip = ui::PlainMenuText(ui::FindMenuCommand(RetortixMenu(), command)->text);
            d.controls.push_back(std::move(picture));
            x += 16;
        }
        d.controls.push_back(Text(65520, "", {170, 6, 300, 10}));
        d.controls.push_back(Shade({0, 21, 645, 1}));
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& ElementPlot() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("ELEMENT_PLOT", "Plot", {19, 85});
        d.role = ui::DialogRole::ButtonRow;
        constexpr std::array<const char*, 4> kTooltips = {"Kurventyp des Graphen", "Bemaßung des Graphen",
                                                          "Zoom zurücksetzen", "Graph als Bild speichern"};
        for (int i = 0; i < 4; ++i) {
            ui::ControlTemplate picture = PictureButton(700 + 10 * i, {2, 2 + 20 * i, 15, 17});
            picture.tooltip = kTooltips[static_cast<std::size_t>(i)];
            d.controls.push_back(std::move(picture));
        }
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
