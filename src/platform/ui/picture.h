#pragma once
// Pictures of picture buttons and the program icon, as a few vector shapes on
// a square design grid so that every backend can draw them at any size.
// Drawing rules: coordinates, pen widths and text heights are grid units,
// scaled alike; a Text shape's anchor is the centre of the drawn text (bold,
// textHeight the font's pixel size after scaling); lines have round caps and
// are antialiased.

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {

struct PictureShape {
    enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, Text };
    Kind kind = Kind::Line;
    std::vector<Point> points;  // Line: 2, Rectangle/Ellipse: top left and bottom right, Text: centre
    Colour pen{0, 0, 0};
    int penWidth = 1;  // 0 draws no outline
    bool filled = false;
    Colour fill{0, 0, 0};
    std::string text;  // Text: the characters, drawn bold with height textHeight
    int textHeight = 0;
};

struct Picture {
    int grid = 32;  // the shapes use coordinates 0..grid
    Colour background{192, 192, 192};
    std::vector<PictureShape> shapes;
};

}  // namespace ui
