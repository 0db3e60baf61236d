#pragma once
// Painting a window's client area: pens, brushes, fonts and the primitives the
// working windows draw. Text is drawn transparently.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {

enum class PenStyle { Solid, Dotted, None };

struct Pen {
    Colour colour{0, 0, 0};
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct Brush {
    Colour colour{255, 255, 255};
    bool hollow = false;
};

enum class Weight { Normal, Bold };
enum class Pitch { Variable, Fixed };

struct Font {
    std::string face;  // "Courier New" falls back to a metric-compatible font
    int height = 16;   // pixels
    int width = 0;     // average character width in pixels, 0 = natural
    Weight weight = Weight::Normal;
    Pitch pitch = Pitch::Variable;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual void SetTextColour(Colour colour) = 0;
    virtual void DrawText(Point topLeft, std::string_view text) = 0;
    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawPolyline(const std::vector<Point>& points) = 0;
    // A polyline that an empty entry interrupts: the next point starts a new piece.
    virtual void DrawPolylineWithGaps(const std::vector<std::optional<Point>>& points) = 0;
    // A cross with the pen's colour: arms of halfSize pixels each way from the
    // centre, each arm `thickness` pixels thick.
    virtual void DrawCrossMarker(Point centre, int halfSize, int thickness) = 0;
    // Outline with the pen, inside with the brush.
    virtual void DrawRectangle(const Rect& rect) = 0;
    virtual void FillRectangle(const Rect& rect, Colour colour) = 0;
    virtual void InvertRectangle(const Rect& rect) = 0;
    // The dotted focus rectangle, drawn by inverting so a second call removes it.
    virtual void DrawFocusRectangle(const Rect& rect) = 0;
    // The text's width and the font's height with the font set last.
    virtual Size TextExtent(std::string_view text) = 0;
};

// The client area as 24-bit pixels (0xRRGGBB, rows top to bottom), for the bitmap export.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned int> pixels;
};

}  // namespace ui
