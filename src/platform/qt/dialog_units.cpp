#include "platform/qt/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace ui::qt {

namespace {

// units * base / divisor, rounded half away from zero.
int Scale(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / divisor);
}

}  // namespace

ui::BaseUnits MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

int HorizontalPixels(int dialogUnits, ui::BaseUnits units) { return Scale(dialogUnits, units.horizontal, 4); }

int VerticalPixels(int dialogUnits, ui::BaseUnits units) { return Scale(dialogUnits, units.vertical, 8); }

QRect ToPixels(const ui::Rect& rect, ui::BaseUnits units) {
    return {HorizontalPixels(rect.x, units), VerticalPixels(rect.y, units),
            HorizontalPixels(rect.width, units), VerticalPixels(rect.height, units)};
}

QSize ToPixels(ui::Size size, ui::BaseUnits units) {
    return {HorizontalPixels(size.width, units), VerticalPixels(size.height, units)};
}

QPoint ToPixels(ui::Point point, ui::BaseUnits units) {
    return {HorizontalPixels(point.x, units), VerticalPixels(point.y, units)};
}

}  // namespace ui::qt
