#pragma once
// The grey look of the program's dialogs and message boxes.

#include <QWidget>

namespace ui::qt {

void ApplyDialogLook(QWidget& dialog);

}  // namespace ui::qt
