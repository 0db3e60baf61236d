#include "platform/script/drawing_log.h"

#include <cstdio>

#include "platform/script/transcript.h"

namespace ui::script::drawing {

namespace {

std::string Hex(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

std::string_view StyleName(PenStyle style) {
    switch (style) {
        case PenStyle::Solid:
            return "solid";
        case PenStyle::Dotted:
            return "dotted";
        case PenStyle::None:
            return "none";
    }
    return "solid";
}

std::string PenText(const Pen& pen) {
    return "pen " + Hex(pen.colour) + " " + std::to_string(pen.width) + " " +
           std::string(StyleName(pen.style));
}

std::string Numbers(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers) text += " " + std::to_string(number);
    return text;
}

std::string Box(const Rect& rect) { return Numbers({rect.x, rect.y, rect.width, rect.height}); }

}  // namespace

std::string Text(Point topLeft, std::string_view text, Colour colour, const Font& font) {
    return "text" + Numbers({topLeft.x, topLeft.y}) + " " + Quoted(text) + " colour " + Hex(colour) +
           " font " + Quoted(font.face) + Numbers({font.height, font.width}) +
           (font.weight == Weight::Bold ? " bold" : " normal") +
           (font.pitch == Pitch::Fixed ? " fixed" : " variable");
}

std::string Line(Point from, Point to, const Pen& pen) {
    return "line" + Numbers({from.x, from.y, to.x, to.y}) + " " + PenText(pen);
}

std::string Polyline(const std::vector<std::optional<Point>>& points, const Pen& pen) {
    std::string line = "polyline";
    for (const std::optional<Point>& point : points) line += point ? Numbers({point->x, point->y}) : " -";
    return line + " " + PenText(pen);
}

std::string Rectangle(const Rect& rect, const Pen& pen, const Brush& brush) {
    return "rectangle" + Box(rect) + " " + PenText(pen) + " brush " +
           (brush.hollow ? std::string("hollow") : Hex(brush.colour));
}

std::string Fill(const Rect& rect, Colour colour) { return "fill" + Box(rect) + " " + Hex(colour); }

std::string Invert(const Rect& rect) { return "invert" + Box(rect); }

std::string Focus(const Rect& rect) { return "focus" + Box(rect); }

std::string Cross(Point centre, int halfSize, int thickness, Colour colour) {
    return "cross" + Numbers({centre.x, centre.y, halfSize, thickness}) + " colour " + Hex(colour);
}

}  // namespace ui::script::drawing
