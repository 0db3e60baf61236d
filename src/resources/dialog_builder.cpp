#include "resources/dialog_builder.h"

#include <algorithm>
#include <utility>

#include "resources/pictures.h"

namespace rtx::res {

ui::DialogTemplate Dialog(std::string name, std::string caption, ui::Size size) {
    ui::DialogTemplate dialog;
    dialog.name = std::move(name);
    dialog.caption = std::move(caption);
    dialog.size = size;
    return dialog;
}

void AddOkCancel(ui::DialogTemplate& dialog, int y) {
    constexpr int kWidth = 50;
    constexpr int kGap = 6;
    const int third = dialog.size.width / 3;
    // In a narrow dialog the thirds lie too close: the buttons move apart so that they never touch.
    const int spread = std::max(0, kWidth + kGap - third) / 2;
    dialog.controls.push_back(DefaultButton(1, "&OK", {third - kWidth / 2 - spread, y, kWidth, 14}));
    dialog.controls.push_back(Button(2, "&Abbruch", {2 * third - kWidth / 2 + spread, y, kWidth, 14}));
}

ui::ControlTemplate PictureButton(int id, ui::Rect rect) {
    ui::ControlTemplate control = Control(ui::ControlKind::PictureButton, id, "", rect);
    control.picture = FindPicture(1000 + id);
    return control;
}

}  // namespace rtx::res
