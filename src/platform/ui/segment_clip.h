#pragma once
// Cutting a line segment to a box (Liang-Barsky), for the painters of both
// backends: a line far outside the client costs nothing to draw.

#include <optional>

namespace ui {

struct Segment {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
};

struct ClipBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The part of the segment inside the box, or nothing.
std::optional<Segment> ClipSegment(const Segment& segment, const ClipBox& box);

}  // namespace ui
