#include "platform/script/recording_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/script/drawing_log.h"
#include "platform/ui/segment_clip.h"
#include "text/utf8.h"

namespace ui::script {

namespace {

constexpr unsigned int kAllBits = 0xFFFFFF;
constexpr int kWidestPen = 64;

unsigned int Rgb(Colour colour) {
    return (static_cast<unsigned int>(colour.r) << 16) | (static_cast<unsigned int>(colour.g) << 8) |
           colour.b;
}

struct Span {
    long long first;
    long long last;  // inclusive; empty when last < first
};

// The part of [start, start + length) inside [0, limit).
Span Clip(long long start, long long length, long long limit) {
    return {std::max(start, 0LL), std::min(start + length, limit) - 1};
}

// Cuts the segment to the box [low, high]² (Liang-Barsky), so a line far
// outside costs nothing and the pixel walk stays short; false when nothing is
// left. The box reaches beyond the canvas by more than half the widest pen,
// so a cut end never shows.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double low, double high) {
    const std::optional<Segment> cut = ui::ClipSegment({x0, y0, x1, y1}, {low, low, high, high});
    if (!cut) return false;
    x0 = cut->x0, y0 = cut->y0, x1 = cut->x1, y1 = cut->y1;
    return true;
}

}  // namespace

void RecordingPainter::Log(std::string line) { drawing_.push_back(std::move(line)); }

void RecordingPainter::DrawText(Point topLeft, std::string_view text) {
    texts_.push_back({topLeft, std::string(text)});
    Log(drawing::Text(topLeft, text, textColour_, font_));
}

Size RecordingPainter::TextExtent(std::string_view text) {
    const int height = std::max(font_.height, 1);
    const int width = font_.width > 0 ? font_.width : std::max(height / 2, 1);
    const auto chars = static_cast<long long>(utf8::CharCount(text));
    const long long extent = std::min<long long>(chars * width, 1 << 30);
    return {static_cast<int>(extent), height};
}

template <typename Paint>
void RecordingPainter::ForEachPixel(const Rect& rect, Paint paint) {
    if (canvas_ == nullptr) return;
    const Span columns = Clip(rect.x, rect.width, canvas_->width);
    const Span rows = Clip(rect.y, rect.height, canvas_->height);
    for (long long y = rows.first; y <= rows.last; ++y) {
        for (long long x = columns.first; x <= columns.last; ++x) {
            paint(canvas_->pixels[static_cast<std::size_t>(y * canvas_->width + x)]);
        }
    }
}

// One point of a stroke: a pen dot as wide as the pen, or every other pixel inverted.
void RecordingPainter::Plot(long long x, long long y, Stroke stroke, long long step) {
    if (stroke == Stroke::DottedInvert) {
        if (step % 2 == 0)
            ForEachPixel({int(x), int(y), 1, 1}, [](unsigned int& pixel) { pixel ^= kAllBits; });
        return;
    }
    if (pen_.style == PenStyle::None || (pen_.style == PenStyle::Dotted && step % 2 != 0)) return;
    const int width = std::clamp(pen_.width, 1, kWidestPen);
    const unsigned int colour = Rgb(pen_.colour);
    ForEachPixel({int(x) - (width - 1) / 2, int(y) - (width - 1) / 2, width, width},
                 [colour](unsigned int& pixel) { pixel = colour; });
}

// The pixels from `from` up to, not including, `to`, as the system draws lines.
void RecordingPainter::Line(Point from, Point to, Stroke stroke) {
    if (canvas_ == nullptr) return;
    const double margin = kWidestPen;
    double x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
    const double high = std::max(canvas_->width, canvas_->height) + margin;
    if (!ClipSegment(x0, y0, x1, y1, -margin, high)) return;
    long long x = std::llround(x0), y = std::llround(y0);
    const long long endX = std::llround(x1), endY = std::llround(y1);
    const long long dx = std::llabs(endX - x), dy = -std::llabs(endY - y);
    const long long sx = x < endX ? 1 : -1, sy = y < endY ? 1 : -1;
    long long error = dx + dy;
    for (long long step = 0; x != endX || y != endY; ++step) {
        Plot(x, y, stroke, step);
        const long long twice = 2 * error;
        if (twice >= dy) error += dy, x += sx;
        if (twice <= dx) error += dx, y += sy;
    }
}

void RecordingPainter::DrawLine(Point from, Point to) {
    Log(drawing::Line(from, to, pen_));
    Line(from, to, Stroke::Pen);
}

void RecordingPainter::StrokePiece(const std::vector<Point>& piece) {
    for (std::size_t i = 1; i < piece.size(); ++i) Line(piece[i - 1], piece[i], Stroke::Pen);
}

void RecordingPainter::DrawPolyline(const std::vector<Point>& points) {
    Log(drawing::Polyline(std::vector<std::optional<Point>>(points.begin(), points.end()), pen_));
    StrokePiece(points);
}

void RecordingPainter::DrawPolylineWithGaps(const std::vector<std::optional<Point>>& points) {
    Log(drawing::Polyline(points, pen_));
    std::vector<Point> piece;
    for (const std::optional<Point>& point : points) {
        if (point) {
            piece.push_back(*point);
            continue;
        }
        StrokePiece(piece);
        piece.clear();
    }
    StrokePiece(piece);
}

// Two bars as the system draws a cross of lines: a line from centre - halfSize
// reaches up to, not including, centre + halfSize.
void RecordingPainter::DrawCrossMarker(Point centre, int halfSize, int thickness) {
    Log(drawing::Cross(centre, halfSize, thickness, pen_.colour));
    const int half = std::clamp(halfSize, 0, kWidestPen);
    // Far-off centres are cut first, so that the bars' edges cannot overflow.
    constexpr int kFar = 1 << 30;
    centre = {std::clamp(centre.x, -kFar, kFar), std::clamp(centre.y, -kFar, kFar)};
    const int thick = std::clamp(thickness, 1, kWidestPen);
    const unsigned int colour = Rgb(pen_.colour);
    const auto paint = [colour](unsigned int& pixel) { pixel = colour; };
    ForEachPixel({centre.x - (thick - 1) / 2, centre.y - half, thick, 2 * half}, paint);
    ForEachPixel({centre.x - half, centre.y - (thick - 1) / 2, 2 * half, thick}, paint);
}

void RecordingPainter::Outline(const Rect& rect, Stroke stroke) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Point topLeft{rect.x, rect.y};
    const Point topRight{rect.x + rect.width - 1, rect.y};
    const Point bottomRight{rect.x + rect.width - 1, rect.y + rect.height - 1};
    const Point bottomLeft{rect.x, rect.y + rect.height - 1};
    Line(topLeft, topRight, stroke);
    Line(topRight, bottomRight, stroke);
    Line(bottomRight, bottomLeft, stroke);
    Line(bottomLeft, topLeft, stroke);
}

void RecordingPainter::DrawRectangle(const Rect& rect) {
    Log(drawing::Rectangle(rect, pen_, brush_));
    if (!brush_.hollow) FillPixels(rect, brush_.colour);
    Outline(rect, Stroke::Pen);
}

void RecordingPainter::FillRectangle(const Rect& rect, Colour colour) {
    Log(drawing::Fill(rect, colour));
    FillPixels(rect, colour);
}

void RecordingPainter::FillPixels(const Rect& rect, Colour colour) {
    const unsigned int rgb = Rgb(colour);
    ForEachPixel(rect, [rgb](unsigned int& pixel) { pixel = rgb; });
}

void RecordingPainter::InvertRectangle(const Rect& rect) {
    Log(drawing::Invert(rect));
    ForEachPixel(rect, [](unsigned int& pixel) { pixel ^= kAllBits; });
}

void RecordingPainter::DrawFocusRectangle(const Rect& rect) {
    Log(drawing::Focus(rect));
    Outline(rect, Stroke::DottedInvert);
}

}  // namespace ui::script
