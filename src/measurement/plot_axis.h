#pragma once
// One axis of the plotter: its range, the mapping of values to pixels of
// the plot area, and the changes the keys and the mouse make to the range.

#include <optional>

namespace rtx {

struct AxisRange {
    double min = -10.0;
    double max = 10.0;
};

// The client area the plot fills; the plot area leaves 60 pixels on the
// left, 10 on the right and at the top, 15 at the bottom.
struct PlotArea {
    int width = 0;
    int height = 0;
};

inline constexpr int kPlotLeft = 60;
inline constexpr int kPlotRightMargin = 10;
inline constexpr int kPlotTop = 10;
inline constexpr int kPlotBottomMargin = 15;
// Offsets from the plot area's corner that reach this are not drawn: the
// pixel coordinates of the drawing are 16-bit.
inline constexpr double kPixelOffsetLimit = 32000.0;
// Below this a dragged range is refused.
inline constexpr double kSmallestZoomRange = 1e-8;

// A range every routine can work with: finite bounds whose difference is
// finite and positive. Reversed bounds are swapped; equal ones are widened
// by a tenth of their magnitude (by 1 at 0); a non-finite bound gives the
// default range.
AxisRange UsableRange(AxisRange range);

// The pixel column of x and the pixel row of y, or nothing when the offset
// into the plot area reaches the 16-bit limit or cannot be computed.
std::optional<int> PixelX(double x, AxisRange range, PlotArea area);
std::optional<int> PixelY(double y, AxisRange range, PlotArea area);

// The inverse of the mapping.
double ValueAtColumn(int column, AxisRange range, PlotArea area);
double ValueAtRow(int row, AxisRange range, PlotArea area);

// Where the axes cross the other one: the Y axis's column, the X axis's row.
int YAxisColumn(AxisRange x, PlotArea area);
int XAxisRow(AxisRange y, PlotArea area);

// "+": each bound a quarter of the range inward; "-": half of it outward.
AxisRange ZoomedIn(AxisRange range);
AxisRange ZoomedOut(AxisRange range);
// Both bounds by steps tick units (negative steps move down).
AxisRange Panned(AxisRange range, double tickUnit, int steps);

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A drag starts only inside the plot area.
bool StartsDrag(PixelPoint point, PlotArea area);

struct DragZoom {
    enum class Outcome { Unchanged, Zoomed, TooFine } outcome = Outcome::Unchanged;
    AxisRange x;
    AxisRange y;
};

// The view a dragged rectangle asks for: unchanged when it is narrower or
// lower than 6 pixels, refused when a range falls below 10^-8.
DragZoom ZoomToRectangle(PixelPoint start, PixelPoint end, AxisRange x, AxisRange y, PlotArea area);

}  // namespace rtx
