#pragma once
// Picture files of a painting, made in memory so that the caller saves them
// through the one save routine: PNG through the image writer, SVG through the
// SVG generator, PDF through the PDF writer on one page of the picture's size.

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <functional>
#include <optional>

#include "platform/ui/window.h"

namespace ui::qt {

std::optional<QByteArray> RenderPictureFile(ui::PictureFormat format, QSize size,
                                            const std::function<void(QPainter&)>& paint);

}  // namespace ui::qt
