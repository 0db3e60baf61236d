#include "platform/qt/qt_painter.h"

#include <QFontMetrics>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <algorithm>

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

QColor ToQColor(ui::Colour colour) { return {colour.r, colour.g, colour.b}; }

QPoint ToQPoint(ui::Point point) { return {point.x, point.y}; }

QRect ToQRect(const ui::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

Qt::PenStyle ToQtStyle(ui::PenStyle style) {
    switch (style) {
        case ui::PenStyle::Dotted:
            return Qt::DotLine;
        case ui::PenStyle::None:
            return Qt::NoPen;
        case ui::PenStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

// Every second pixel of the rectangle's border, each pixel once, so that
// XOR-ing them twice restores the picture.
QPolygon DottedBorder(const QRect& rect) {
    QPolygon points;
    if (rect.isEmpty()) return points;
    const auto add = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0) points << QPoint(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        add(x, rect.top());
        if (rect.bottom() != rect.top()) add(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        add(rect.left(), y);
        if (rect.right() != rect.left()) add(rect.right(), y);
    }
    return points;
}

}  // namespace

QtPainter::QtPainter(QPainter& painter)
    : painter_(painter), pen_(Qt::black), brush_(Qt::white), textColour_(Qt::black) {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
}

void QtPainter::SetPen(const ui::Pen& pen) {
    pen_ = QPen(ToQColor(pen.colour), std::max(1, pen.width), ToQtStyle(pen.style));
    painter_.setPen(pen_);
}

void QtPainter::SetBrush(const ui::Brush& brush) {
    brush_ = brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour));
    painter_.setBrush(brush_);
}

void QtPainter::SetFont(const ui::Font& font) { painter_.setFont(PixelFont(font)); }

void QtPainter::SetTextColour(ui::Colour colour) { textColour_ = ToQColor(colour); }

void QtPainter::DrawText(ui::Point topLeft, std::string_view text) {
    const int ascent = painter_.fontMetrics().ascent();
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(topLeft.x, topLeft.y + ascent), ToQString(text));
    painter_.setPen(pen_);
}

void QtPainter::DrawLine(ui::Point from, ui::Point to) { painter_.drawLine(ToQPoint(from), ToQPoint(to)); }

void QtPainter::DrawPolyline(const std::vector<ui::Point>& points) {
    QPolygon polygon;
    for (const ui::Point& point : points) polygon << ToQPoint(point);
    painter_.drawPolyline(polygon);
}

void QtPainter::DrawRectangle(const ui::Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (pen_.style() == Qt::NoPen) {
        if (brush_.style() != Qt::NoBrush) painter_.fillRect(ToQRect(rect), brush_);
        return;
    }
    // QPainter's outline covers width + 1 pixels; the program's stays inside.
    painter_.drawRect(QRect(rect.x, rect.y, rect.width - 1, rect.height - 1));
}

void QtPainter::FillRectangle(const ui::Rect& rect, ui::Colour colour) {
    painter_.fillRect(ToQRect(rect), ToQColor(colour));
}

void QtPainter::InvertRectangle(const ui::Rect& rect) {
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.fillRect(ToQRect(rect), Qt::white);
    painter_.restore();
}

void QtPainter::DrawFocusRectangle(const ui::Rect& rect) {
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.setPen(QPen(Qt::white, 1));
    painter_.drawPoints(DottedBorder(ToQRect(rect)));
    painter_.restore();
}

ui::Size QtPainter::TextExtent(std::string_view text) {
    const QFontMetrics metrics = painter_.fontMetrics();
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

}  // namespace ui::qt
