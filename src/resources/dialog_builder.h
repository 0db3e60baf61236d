#pragma once
// Short helpers for writing dialog templates as data.

#include <string>

#include "platform/ui/dialog.h"

namespace rtx::res {

inline constexpr int kStaticId = 65535;  // fixed texts that no code addresses

inline ui::ControlTemplate Control(ui::ControlKind kind, int id, std::string text, ui::Rect rect,
                                   unsigned style = ui::kStyleNone) {
    ui::ControlTemplate control;
    control.kind = kind;
    control.id = id;
    control.text = std::move(text);
    control.rect = rect;
    control.style = style;
    return control;
}

inline ui::ControlTemplate Text(int id, std::string text, ui::Rect rect, unsigned style = ui::kStyleNone) {
    return Control(ui::ControlKind::Text, id, std::move(text), rect, style);
}
inline ui::ControlTemplate Label(std::string text, ui::Rect rect) {
    return Control(ui::ControlKind::Text, kStaticId, std::move(text), rect);
}
inline ui::ControlTemplate Edit(int id, ui::Rect rect) {
    return Control(ui::ControlKind::Edit, id, "", rect);
}
inline ui::ControlTemplate DefaultButton(int id, std::string text, ui::Rect rect) {
    return Control(ui::ControlKind::DefaultButton, id, std::move(text), rect);
}
inline ui::ControlTemplate Button(int id, std::string text, ui::Rect rect) {
    return Control(ui::ControlKind::Button, id, std::move(text), rect);
}
inline ui::ControlTemplate Shade(ui::Rect rect) {
    return Control(ui::ControlKind::Shade, kStaticId, "", rect);
}

// A dialog with its name, caption and size; controls are added after.
ui::DialogTemplate Dialog(std::string name, std::string caption, ui::Size size);

// The "&OK" (default) and "&Abbruch" pair an input dialog ends with, at height y,
// spread over the dialog's width.
void AddOkCancel(ui::DialogTemplate& dialog, int y);

// A picture button shows the picture numbered 1000 + its control id.
ui::ControlTemplate PictureButton(int id, ui::Rect rect);

}  // namespace rtx::res
