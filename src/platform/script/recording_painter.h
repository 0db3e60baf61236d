#pragma once
// The headless painter. It logs every primitive a window draws, in drawing
// order, with its pen, brush, font and colours (for "show drawing"), keeps the
// texts with their positions (for "show window"), and, given an image, draws
// lines, rectangles and fills into it for the bitmap export (texts are not
// rasterised: there are no fonts headless). Text is measured with fixed
// metrics so layouts never vary.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/painter.h"

namespace ui::script {

struct DrawnText {
    Point topLeft;
    std::string text;
};

class RecordingPainter final : public Painter {
public:
    // canvas: drawn into when given; it must outlive the painter.
    explicit RecordingPainter(Image* canvas = nullptr) : canvas_(canvas) {}

    void SetPen(const Pen& pen) override { pen_ = pen; }
    void SetBrush(const Brush& brush) override { brush_ = brush; }
    void SetFont(const Font& font) override { font_ = font; }
    void SetTextColour(Colour colour) override { textColour_ = colour; }
    void DrawText(Point topLeft, std::string_view text) override;
    void DrawLine(Point from, Point to) override;
    void DrawPolyline(const std::vector<Point>& points) override;
    void DrawPolylineWithGaps(const std::vector<std::optional<Point>>& points) override;
    void DrawCrossMarker(Point centre, int halfSize, int thickness) override;
    void DrawRectangle(const Rect& rect) override;
    void FillRectangle(const Rect& rect, Colour colour) override;
    void InvertRectangle(const Rect& rect) override;
    void DrawFocusRectangle(const Rect& rect) override;
    // Every character is as wide as the font's average width (half its height when natural).
    Size TextExtent(std::string_view text) override;

    const std::vector<DrawnText>& Texts() const { return texts_; }
    // One line a primitive, as "show drawing" prints them.
    const std::vector<std::string>& Drawing() const { return drawing_; }

private:
    enum class Stroke { Pen, DottedInvert };

    void Plot(long long x, long long y, Stroke stroke, long long step);
    void Line(Point from, Point to, Stroke stroke);
    void Outline(const Rect& rect, Stroke stroke);
    void StrokePiece(const std::vector<Point>& piece);
    void FillPixels(const Rect& rect, Colour colour);
    void Log(std::string line);
    // Calls paint(pixel) for every pixel of rect inside the canvas.
    template <typename Paint>
    void ForEachPixel(const Rect& rect, Paint paint);

    Image* canvas_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Colour textColour_{0, 0, 0};
    std::vector<DrawnText> texts_;
    std::vector<std::string> drawing_;
};

}  // namespace ui::script
