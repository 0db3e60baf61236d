#include "measurement/plot_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rtx {

namespace {

constexpr int kSmallestDrag = 6;
// Bounds stay within half the largest double, so their difference is finite.
constexpr double kLargestBound = std::numeric_limits<double>::max() / 4;
// A range this small relative to its bounds leaves no distinct pixels, and
// its logarithm would lose all meaning.
constexpr double kSmallestRelativeRange = 1e-14;
constexpr double kSmallestRange = 1e-300;

int PlotWidth(PlotArea area) { return area.width - kPlotLeft - kPlotRightMargin; }
int PlotHeight(PlotArea area) { return area.height - kPlotTop - kPlotBottomMargin; }

// The unrounded offset of a value into the plot area, when it is drawable.
std::optional<int> Offset(double value, AxisRange range, int extent) {
    const double offset = extent * (value - range.min) / (range.max - range.min);
    if (!std::isfinite(offset) || std::fabs(offset) >= kPixelOffsetLimit) return std::nullopt;
    return static_cast<int>(std::trunc(offset));
}

// Around a value this close to 0 a tenth of it would leave the normal doubles.
constexpr double kWidenedAsZero = 1e-200;

AxisRange Widened(double value) {
    const double margin = std::fabs(value) < kWidenedAsZero ? 1.0 : std::fabs(value) / 10.0;
    return {value - margin, value + margin};
}

}  // namespace

AxisRange UsableRange(AxisRange range) {
    if (!std::isfinite(range.min) || !std::isfinite(range.max)) return AxisRange{};
    range.min = std::clamp(range.min, -kLargestBound, kLargestBound);
    range.max = std::clamp(range.max, -kLargestBound, kLargestBound);
    if (range.max < range.min) std::swap(range.min, range.max);
    const double magnitude = std::max(std::fabs(range.min), std::fabs(range.max));
    const double extent = range.max - range.min;
    if (extent <= std::max(kSmallestRange, magnitude * kSmallestRelativeRange)) {
        return Widened((range.min + range.max) / 2);
    }
    return range;
}

std::optional<int> PixelX(double x, AxisRange range, PlotArea area) {
    const std::optional<int> offset = Offset(x, range, PlotWidth(area));
    if (!offset) return std::nullopt;
    return *offset + kPlotLeft;
}

std::optional<int> PixelY(double y, AxisRange range, PlotArea area) {
    const std::optional<int> offset = Offset(y, range, PlotHeight(area));
    if (!offset) return std::nullopt;
    return area.height - *offset - kPlotBottomMargin;
}

double ValueAtColumn(int column, AxisRange range, PlotArea area) {
    return range.min + (column - kPlotLeft) * (range.max - range.min) / PlotWidth(area);
}

double ValueAtRow(int row, AxisRange range, PlotArea area) {
    return range.min + (area.height - kPlotBottomMargin - row) * (range.max - range.min) / PlotHeight(area);
}

int YAxisColumn(AxisRange x, PlotArea area) {
    if (!(x.min < 0.0 && 0.0 < x.max)) return kPlotLeft;
    return static_cast<int>(std::trunc(std::fabs(x.min) / (x.max - x.min) * PlotWidth(area))) + kPlotLeft;
}

int XAxisRow(AxisRange y, PlotArea area) {
    const int bottom = area.height - kPlotBottomMargin;
    if (!(y.min <= 0.0 && 0.0 < y.max)) return bottom;
    return bottom - static_cast<int>(std::trunc(std::fabs(y.min) / (y.max - y.min) * PlotHeight(area)));
}

// Both zoom the range as it is drawn: a reversed one (the function mode
// takes its bounds in either order) would otherwise grow on "+", and one
// of no width would never change.
AxisRange ZoomedIn(AxisRange range) {
    range = UsableRange(range);
    const double quarter = (range.max - range.min) / 4;
    return {range.min + quarter, range.max - quarter};
}

AxisRange ZoomedOut(AxisRange range) {
    range = UsableRange(range);
    const double half = (range.max - range.min) / 2;
    return {range.min - half, range.max + half};
}

AxisRange Panned(AxisRange range, double tickUnit, int steps) {
    const AxisRange moved{range.min + steps * tickUnit, range.max + steps * tickUnit};
    // At the end of the number range the view stays: a bound of INF would
    // leave nothing to draw and come back as INF in the scale dialog.
    if (!std::isfinite(moved.min) || !std::isfinite(moved.max)) return range;
    return moved;
}

bool StartsDrag(PixelPoint point, PlotArea area) {
    return point.x >= kPlotLeft && point.x <= area.width - kPlotRightMargin && point.y > kPlotTop - 1 &&
           point.y <= area.height - kPlotBottomMargin;
}

DragZoom ZoomToRectangle(PixelPoint start, PixelPoint end, AxisRange x, AxisRange y, PlotArea area) {
    if (std::abs(end.x - start.x) < kSmallestDrag || std::abs(end.y - start.y) < kSmallestDrag) return {};
    const AxisRange newX{ValueAtColumn(std::min(start.x, end.x), x, area),
                         ValueAtColumn(std::max(start.x, end.x), x, area)};
    // The lower pixel row is the larger value.
    const AxisRange newY{ValueAtRow(std::max(start.y, end.y), y, area),
                         ValueAtRow(std::min(start.y, end.y), y, area)};
    if (newX.max - newX.min < kSmallestZoomRange || newY.max - newY.min < kSmallestZoomRange) {
        return {DragZoom::Outcome::TooFine, x, y};
    }
    return {DragZoom::Outcome::Zoomed, newX, newY};
}

}  // namespace rtx
