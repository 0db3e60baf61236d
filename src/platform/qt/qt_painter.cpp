#include "platform/qt/qt_painter.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <algorithm>
#include <optional>

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/segment_clip.h"

namespace ui::qt {

namespace {

// Shapes reach this far beyond the device before they are cut, so that no cut
// edge (of the widest pens) ever shows.
constexpr long long kMargin = 256;

QColor ToQColor(ui::Colour colour) { return {colour.r, colour.g, colour.b}; }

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

// The program's rectangles in 64 bits: a position near the int limit plus a
// width must not overflow.
struct Edges {
    long long left;
    long long top;
    long long right;   // inclusive
    long long bottom;  // inclusive
};

Edges EdgesOf(const ui::Rect& rect) {
    return {rect.x, rect.y, static_cast<long long>(rect.x) + rect.width - 1,
            static_cast<long long>(rect.y) + rect.height - 1};
}

// The rectangle cut to the device grown by `margin`; nothing when they miss.
std::optional<QRect> CutToDevice(const Edges& edges, const QPaintDevice& device, long long margin) {
    const long long left = std::max(edges.left, -margin);
    const long long top = std::max(edges.top, -margin);
    const long long right = std::min(edges.right, device.width() - 1 + margin);
    const long long bottom = std::min(edges.bottom, device.height() - 1 + margin);
    if (left > right || top > bottom) return std::nullopt;
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// The part of the segment inside the box, or nothing.
std::optional<QLineF> CutSegment(QPointF from, QPointF to, const QRectF& box) {
    const std::optional<ui::Segment> cut = ui::ClipSegment(
        {from.x(), from.y(), to.x(), to.y()}, {box.left(), box.top(), box.right(), box.bottom()});
    if (!cut) return std::nullopt;
    return QLineF(cut->x0, cut->y0, cut->x1, cut->y1);
}

QRectF SegmentBox(const QPaintDevice& device) {
    return QRectF(-kMargin, -kMargin, device.width() + 2.0 * kMargin, device.height() + 2.0 * kMargin);
}

QPointF ToQPointF(ui::Point point) { return {static_cast<qreal>(point.x), static_cast<qreal>(point.y)}; }

// Every second pixel of the rectangle's border (counted from its corner), each
// pixel once so that XOR-ing twice restores the picture, and only those on the device.
QPolygon DottedBorder(const Edges& edges, const QPaintDevice& device) {
    QPolygon points;
    const long long lastX = std::min<long long>(edges.right, device.width() - 1);
    const long long lastY = std::min<long long>(edges.bottom, device.height() - 1);
    const auto add = [&](long long x, long long y) {
        if ((x - edges.left + y - edges.top) % 2 == 0)
            points << QPoint(static_cast<int>(x), static_cast<int>(y));
    };
    const auto row = [&](long long y) {
        if (y < 0 || y >= device.height()) return;
        for (long long x = std::max(edges.left, 0LL); x <= lastX; ++x) add(x, y);
    };
    const auto column = [&](long long x) {
        if (x < 0 || x >= device.width()) return;
        for (long long y = std::max(edges.top + 1, 0LL); y <= std::min(lastY, edges.bottom - 1); ++y)
            add(x, y);
    };
    row(edges.top);
    if (edges.bottom != edges.top) row(edges.bottom);
    column(edges.left);
    if (edges.right != edges.left) column(edges.right);
    return points;
}

bool IsEmpty(const ui::Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

}  // namespace

QtPainter::QtPainter(QPainter& painter)
    : painter_(painter), pen_(Qt::black), brush_(Qt::white), textColour_(Qt::black) {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
}

void QtPainter::SetPen(const ui::Pen& pen) {
    pen_ =
        QPen(ToQColor(pen.colour), std::clamp(pen.width, 1, static_cast<int>(kMargin)), ToQtStyle(pen.style));
    painter_.setPen(pen_);
}

void QtPainter::SetBrush(const ui::Brush& brush) {
    brush_ = brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour));
    painter_.setBrush(brush_);
}

void QtPainter::SetFont(const ui::Font& font) { painter_.setFont(PixelFont(font)); }

void QtPainter::SetTextColour(ui::Colour colour) { textColour_ = ToQColor(colour); }

void QtPainter::DrawText(ui::Point topLeft, std::string_view text) {
    const long long baseline = static_cast<long long>(topLeft.y) + painter_.fontMetrics().ascent();
    if (baseline > painter_.device()->height() + kMargin) return;
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(topLeft.x, static_cast<int>(baseline)), ToQString(text));
    painter_.setPen(pen_);
}

void QtPainter::DrawLine(ui::Point from, ui::Point to) { DrawPolyline({from, to}); }

// Far-away points are cut off first: the rasteriser's fixed-point coordinates
// would overflow on them.
void QtPainter::DrawPolyline(const std::vector<ui::Point>& points) {
    const QRectF box = SegmentBox(*painter_.device());
    const bool inside = std::all_of(points.begin(), points.end(),
                                    [&box](ui::Point point) { return box.contains(ToQPointF(point)); });
    if (inside) {
        QPolygon polygon;
        for (const ui::Point& point : points) polygon << QPoint(point.x, point.y);
        painter_.drawPolyline(polygon);
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (const std::optional<QLineF> segment =
                CutSegment(ToQPointF(points[i - 1]), ToQPointF(points[i]), box)) {
            painter_.drawLine(*segment);
        }
    }
}

void QtPainter::DrawPolylineWithGaps(const std::vector<std::optional<ui::Point>>& points) {
    std::vector<ui::Point> piece;
    for (const std::optional<ui::Point>& point : points) {
        if (point) {
            piece.push_back(*point);
            continue;
        }
        if (piece.size() > 1) DrawPolyline(piece);
        piece.clear();
    }
    if (piece.size() > 1) DrawPolyline(piece);
}

// Two bars as the system draws a cross of lines: a line from centre - halfSize
// reaches up to, not including, centre + halfSize.
void QtPainter::DrawCrossMarker(ui::Point centre, int halfSize, int thickness) {
    const int half = std::clamp(halfSize, 0, static_cast<int>(kMargin));
    // Far-off centres are cut first, so that the bars' edges cannot overflow.
    constexpr int kFar = 1 << 30;
    centre = {std::clamp(centre.x, -kFar, kFar), std::clamp(centre.y, -kFar, kFar)};
    const int thick = std::clamp(thickness, 1, static_cast<int>(kMargin));
    const ui::Colour colour{static_cast<unsigned char>(pen_.color().red()),
                            static_cast<unsigned char>(pen_.color().green()),
                            static_cast<unsigned char>(pen_.color().blue())};
    FillRectangle({centre.x - (thick - 1) / 2, centre.y - half, thick, 2 * half}, colour);
    FillRectangle({centre.x - half, centre.y - (thick - 1) / 2, 2 * half, thick}, colour);
}

void QtPainter::DrawRectangle(const ui::Rect& rect) {
    if (IsEmpty(rect)) return;
    const std::optional<QRect> cut = CutToDevice(EdgesOf(rect), *painter_.device(), kMargin);
    if (!cut) return;
    if (pen_.style() == Qt::NoPen) {
        if (brush_.style() != Qt::NoBrush) painter_.fillRect(*cut, brush_);
        return;
    }
    // QPainter's outline covers width + 1 pixels; the program's stays inside.
    painter_.drawRect(cut->adjusted(0, 0, -1, -1));
}

void QtPainter::FillRectangle(const ui::Rect& rect, ui::Colour colour) {
    if (IsEmpty(rect)) return;
    if (const std::optional<QRect> cut = CutToDevice(EdgesOf(rect), *painter_.device(), 0)) {
        painter_.fillRect(*cut, ToQColor(colour));
    }
}

void QtPainter::InvertRectangle(const ui::Rect& rect) {
    if (IsEmpty(rect)) return;
    const std::optional<QRect> cut = CutToDevice(EdgesOf(rect), *painter_.device(), 0);
    if (!cut) return;
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.fillRect(*cut, Qt::white);
    painter_.restore();
}

void QtPainter::DrawFocusRectangle(const ui::Rect& rect) {
    if (IsEmpty(rect)) return;
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.setPen(QPen(Qt::white, 1));
    painter_.drawPoints(DottedBorder(EdgesOf(rect), *painter_.device()));
    painter_.restore();
}

ui::Size QtPainter::TextExtent(std::string_view text) {
    const QFontMetrics metrics = painter_.fontMetrics();
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

}  // namespace ui::qt
