#pragma once
// The painter of "show window": it keeps the texts a window draws, in drawing
// order, and measures text with fixed metrics so that layouts never vary.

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
    void SetPen(const Pen&) override {}
    void SetBrush(const Brush&) override {}
    void SetFont(const Font& font) override { font_ = font; }
    void SetTextColour(Colour) override {}
    void DrawText(Point topLeft, std::string_view text) override;
    void DrawLine(Point, Point) override {}
    void DrawPolyline(const std::vector<Point>&) override {}
    void DrawRectangle(const Rect&) override {}
    void FillRectangle(const Rect&, Colour) override {}
    void InvertRectangle(const Rect&) override {}
    void DrawFocusRectangle(const Rect&) override {}
    // Every character is as wide as the font's average width (half its height when natural).
    Size TextExtent(std::string_view text) override;

    const std::vector<DrawnText>& Texts() const { return texts_; }

private:
    Font font_;
    std::vector<DrawnText> texts_;
};

}  // namespace ui::script
