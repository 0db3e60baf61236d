#include "resources/mixed_phase_dialogs.h"

#include <array>

#include "resources/dialog_builder.h"

namespace rtx::res {

namespace {

constexpr std::array<const char*, 4> kTotalLabels = {
    "Masse m_gesamt in g:",
    "Volumen V_gesamt in ml:",
    "Dichte p_gesamt in g/ml:",
    "Stoffmenge n_gesamt  in mol:",
};

// The labels of the edits 102 to 112, the quantities 1 to 11.
constexpr std::array<const char*, 11> kQuantityLabels = {
    "Molmasse:",     "n_i in mol:", "m_i in g:", "V_i in ml:", "p_i in g/ml:", "o_i in l/l:",
    "c_i in mol/l:", "x_i in %:",   "w_i in %:", "va_i in %:", "ß_i in g/l:",
};
constexpr int kQuantityRows = 6;

void AddOkayCancel(ui::DialogTemplate& d, int y) {
    const int gap = d.size.width / 3;
    d.controls.push_back(DefaultButton(1, "&Okay", {gap - 25, y, 50, 14}));
    d.controls.push_back(Button(2, "&Abbruch", {2 * gap - 25, y, 50, 14}));
}

}  // namespace

const ui::DialogTemplate& MixtureDialog() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "154";
        d.caption = "Angaben für Gemisch aus 2 Substanzen";
        d.size = {197, 111};
        d.controls.push_back(Text(301, "", {8, 6, 181, 10}));
        for (int i = 0; i < static_cast<int>(kTotalLabels.size()); ++i) {
            d.controls.push_back(Label(kTotalLabels[i], {8, 24 + 16 * i, 108, 10}));
            d.controls.push_back(Edit(103 + i, {118, 22 + 16 * i, 71, 12}));
        }
        AddOkayCancel(d, 90);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& SubstanceDialog() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "153";
        d.caption = "Angaben für einzelne Substanzen";
        d.size = {247, 141};
        d.controls = {
            Text(300, "", {8, 4, 231, 10}),
            Text(200, "", {8, 16, 100, 10}),
            Label("Formel:", {8, 30, 40, 10}),
            Edit(101, {50, 28, 189, 12}),
        };
        for (int i = 0; i < static_cast<int>(kQuantityLabels.size()); ++i) {
            const int x = i < kQuantityRows ? 8 : 128;
            const int y = 44 + 13 * (i % kQuantityRows);
            d.controls.push_back(Label(kQuantityLabels[i], {x, y + 2, 56, 10}));
            d.controls.push_back(Edit(102 + i, {x + 58, y, 54, 12}));
        }
        AddOkayCancel(d, 125);
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
