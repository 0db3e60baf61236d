#include "platform/qt/picture_button.h"

#include <QPainter>

#include "platform/qt/picture_renderer.h"

namespace ui::qt {

namespace {

constexpr int kBevel = 2;

void DrawBevel(QPainter& painter, const QRect& rect, bool down) {
    const QColor light = down ? QColor(0x80, 0x80, 0x80) : Qt::white;
    const QColor dark = down ? Qt::white : QColor(0x80, 0x80, 0x80);
    for (int i = 0; i < kBevel; ++i) {
        const QRect ring = rect.adjusted(i + 1, i + 1, -i - 1, -i - 1);
        painter.setPen(light);
        painter.drawLine(ring.topLeft(), ring.topRight());
        painter.drawLine(ring.topLeft(), ring.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(ring.bottomLeft(), ring.bottomRight());
        painter.drawLine(ring.topRight(), ring.bottomRight());
    }
}

}  // namespace

PictureButton::PictureButton(const ui::Picture* picture, const QString& text, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setText(text);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    const bool down = isDown() || isChecked();
    painter.fillRect(outer, palette().color(QPalette::Button));
    const QRect face =
        outer.adjusted(kBevel + 1, kBevel + 1, -kBevel - 1, -kBevel - 1).translated(down, down);
    if (picture_ != nullptr) {
        DrawPicture(painter, *picture_, face);
    } else {
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
        painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    DrawBevel(painter, outer, down);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    }
}

}  // namespace ui::qt
