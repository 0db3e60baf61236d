#include "platform/qt/dialog_look.h"

#include <QColor>
#include <QPalette>

namespace ui::qt {

void ApplyDialogLook(QWidget& dialog) {
    const QColor grey(0xC0, 0xC0, 0xC0);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, grey);
    palette.setColor(QPalette::Button, grey);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

}  // namespace ui::qt
