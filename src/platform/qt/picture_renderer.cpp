#include "platform/qt/picture_renderer.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

QColor ToQColor(ui::Colour colour) { return {colour.r, colour.g, colour.b}; }

QPointF ToQPoint(ui::Point point) { return {static_cast<qreal>(point.x), static_cast<qreal>(point.y)}; }

QPolygonF ToPolygon(const std::vector<ui::Point>& points) {
    QPolygonF polygon;
    for (const ui::Point& point : points) polygon << ToQPoint(point);
    return polygon;
}

// Pen widths scale with the grid, keeping at least one pixel at small sizes.
QPen OutlinePen(const ui::PictureShape& shape, qreal scale) {
    if (shape.penWidth <= 0) return Qt::NoPen;
    QPen pen(ToQColor(shape.pen));
    pen.setCosmetic(true);
    pen.setWidthF(std::max<qreal>(1.0, shape.penWidth * scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The anchor is the centre of the drawn text.
void DrawText(QPainter& painter, const ui::PictureShape& shape) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(1, shape.textHeight));
    painter.setFont(font);
    painter.setPen(ToQColor(shape.pen));
    const QString text = ToQString(shape.text);
    const QFontMetricsF metrics(font);
    const QPointF centre = ToQPoint(shape.points.front());
    painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2,
                             centre.y() + (metrics.ascent() - metrics.descent()) / 2),
                     text);
}

// Each kind needs this many points; shapes with fewer are skipped.
std::size_t PointsNeeded(ui::PictureShape::Kind kind) {
    switch (kind) {
        case ui::PictureShape::Kind::Text:
            return 1;
        case ui::PictureShape::Kind::Polygon:
            return 3;
        default:
            return 2;
    }
}

void DrawShape(QPainter& painter, const ui::PictureShape& shape, qreal scale) {
    if (shape.points.size() < PointsNeeded(shape.kind)) return;
    painter.setPen(OutlinePen(shape, scale));
    painter.setBrush(shape.filled ? QBrush(ToQColor(shape.fill)) : Qt::NoBrush);
    const QPointF first = ToQPoint(shape.points[0]);
    switch (shape.kind) {
        case ui::PictureShape::Kind::Line:
            painter.drawLine(first, ToQPoint(shape.points[1]));
            break;
        case ui::PictureShape::Kind::Polyline:
            painter.drawPolyline(ToPolygon(shape.points));
            break;
        case ui::PictureShape::Kind::Polygon:
            painter.drawPolygon(ToPolygon(shape.points));
            break;
        case ui::PictureShape::Kind::Rectangle:
            painter.drawRect(QRectF(first, ToQPoint(shape.points[1])).normalized());
            break;
        case ui::PictureShape::Kind::Ellipse:
            painter.drawEllipse(QRectF(first, ToQPoint(shape.points[1])).normalized());
            break;
        case ui::PictureShape::Kind::Text:
            DrawText(painter, shape);
            break;
    }
}

}  // namespace

void DrawPicture(QPainter& painter, const ui::Picture& picture, const QRectF& target) {
    const qreal grid = picture.grid > 0 ? picture.grid : 32;
    painter.save();
    painter.fillRect(target, ToQColor(picture.background));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / grid, target.height() / grid);
    const qreal scale = std::min(target.width(), target.height()) / grid;
    for (const ui::PictureShape& shape : picture.shapes) DrawShape(painter, shape, scale);
    painter.restore();
}

QImage RenderPicture(const ui::Picture& picture, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawPicture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QIcon PictureIcon(const ui::Picture& picture) {
    QIcon icon;
    for (const int pixels : {16, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(RenderPicture(picture, {pixels, pixels})));
    }
    return icon;
}

}  // namespace ui::qt
