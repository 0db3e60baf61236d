#include "resources/ph_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

const ui::DialogTemplate& AmphDialog() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("132", "pH-Wert eines Ampholyten", {156, 52});
        d.controls = {
            Label("1. Näherung (ohne Konzentrationsangabe)", {6, 5, 144, 10}),
            Label("2. Newton-Näherung (Gleichung 4.Grades)", {6, 16, 144, 10}),
            DefaultButton(1, "&Näherung", {18, 32, 50, 14}),
            Button(2, "Newton", {88, 32, 50, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res
