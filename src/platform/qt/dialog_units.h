#pragma once
// Dialog units: a quarter of the dialog font's average letter width across
// and an eighth of its height down, so dialogs scale with their font.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/ui/dialog.h"

namespace ui::qt {

// Horizontal: the average width of the 52 Latin letters; vertical: the font height.
ui::BaseUnits MeasureBaseUnits(const QFont& font);

int HorizontalPixels(int dialogUnits, ui::BaseUnits units);
int VerticalPixels(int dialogUnits, ui::BaseUnits units);
QRect ToPixels(const ui::Rect& rect, ui::BaseUnits units);
QSize ToPixels(ui::Size size, ui::BaseUnits units);
QPoint ToPixels(ui::Point point, ui::BaseUnits units);

}  // namespace ui::qt
