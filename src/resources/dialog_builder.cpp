#include "resources/dialog_builder.h"

#include "resources/pictures.h"

namespace rtx::res {

ui::ControlTemplate PictureButton(int id, ui::Rect rect) {
    ui::ControlTemplate control = Control(ui::ControlKind::PictureButton, id, "", rect);
    control.picture = FindPicture(1000 + id);
    return control;
}

}  // namespace rtx::res
