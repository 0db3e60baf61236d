#pragma once
// The lines of "show drawing": one primitive a line, its coordinates first,
// then what it was drawn with. Later scripts compare these lines, so their
// form stays as it is:
//   text X Y "TEXT" colour #RRGGBB font "FACE" HEIGHT WIDTH normal|bold variable|fixed
//   line X1 Y1 X2 Y2 PEN
//   polyline X Y X Y - X Y ... PEN          ("-" where the line is interrupted)
//   rectangle X Y W H PEN brush #RRGGBB|hollow
//   fill X Y W H #RRGGBB
//   invert X Y W H
//   focus X Y W H
//   cross X Y HALFSIZE THICKNESS colour #RRGGBB
// with PEN = "pen #RRGGBB WIDTH solid|dotted|none".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/painter.h"

namespace ui::script::drawing {

std::string Text(Point topLeft, std::string_view text, Colour colour, const Font& font);
std::string Line(Point from, Point to, const Pen& pen);
std::string Polyline(const std::vector<std::optional<Point>>& points, const Pen& pen);
std::string Rectangle(const Rect& rect, const Pen& pen, const Brush& brush);
std::string Fill(const Rect& rect, Colour colour);
std::string Invert(const Rect& rect);
std::string Focus(const Rect& rect);
std::string Cross(Point centre, int halfSize, int thickness, Colour colour);

}  // namespace ui::script::drawing
