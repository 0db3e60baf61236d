#include "resources/conversion_dialogs.h"

#include <array>

#include "resources/dialog_builder.h"

namespace rtx::res {

namespace {

// The converter's radio buttons 103 to 112, five in each column.
constexpr std::array<const char*, 10> kConversionTexts = {
    "&Celsius in Fahrenheit", "&Kalorien in Joule", "&Meter in Inch", "kg in P&ounds", "&Grad in Rad",
    "&Fahrenheit in Celsius", "&Joule in Kalorien", "&Inch in Meter", "&Pounds in kg", "&Rad in Grad",
};

}  // namespace

const ui::DialogTemplate& RadioUmr() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d;
        d.name = "RADIO_UMR";
        d.caption = "Einheiten-Umrechnung";
        d.size = {189, 119};
        d.controls = {
            Label("Eingabe  :", {8, 8, 40, 10}),
            Edit(101, {50, 6, 131, 12}),
            Label("Ausgabe :", {8, 24, 40, 10}),
            Control(ui::ControlKind::Edit, 102, "", {50, 22, 131, 12}, ui::kReadOnly),
            Control(ui::ControlKind::GroupBox, kStaticId, "", {4, 38, 181, 60}),
        };
        for (int i = 0; i < static_cast<int>(kConversionTexts.size()); ++i) {
            const int column = i / 5;
            const int row = i % 5;
            d.controls.push_back(Control(ui::ControlKind::RadioButton, 103 + i, kConversionTexts[i],
                                         {8 + 88 * column, 44 + 10 * row, 86, 10}));
        }
        d.controls.push_back(DefaultButton(1, "&Umrechnen", {30, 101, 56, 14}));
        d.controls.push_back(Button(2, "&Abbruch", {103, 101, 56, 14}));
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
