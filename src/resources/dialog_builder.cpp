#include "resources/dialog_builder.h"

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
    const int third = dialog.size.width / 3;
    dialog.controls.push_back(DefaultButton(1, "&OK", {third - 25, y, 50, 14}));
    dialog.controls.push_back(Button(2, "&Abbruch", {2 * third - 25, y, 50, 14}));
}

ui::ControlTemplate PictureButton(int id, ui::Rect rect) {
    ui::ControlTemplate control = Control(ui::ControlKind::PictureButton, id, "", rect);
    control.picture = FindPicture(1000 + id);
    return control;
}

}  // namespace rtx::res
