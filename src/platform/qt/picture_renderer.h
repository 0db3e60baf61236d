#pragma once
// Draws the program's vector pictures (picture buttons, the program icon) at
// any size: the picture's design grid spans the target rectangle.

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "platform/ui/picture.h"

namespace ui::qt {

void DrawPicture(QPainter& painter, const ui::Picture& picture, const QRectF& target);

QImage RenderPicture(const ui::Picture& picture, QSize size);

// The picture at 16, 32, 48 and 64 pixels.
QIcon PictureIcon(const ui::Picture& picture);

}  // namespace ui::qt
