#include "measurement/plot_bars.h"

#include <algorithm>

namespace rtx {

namespace {

// The row of y = 0, on the plot area's edge when 0 lies too far outside the view.
int BaseRow(const AxisFrame& frame) {
    if (const std::optional<int> row = PixelY(0.0, frame.y, frame.area)) return *row;
    return frame.y.min > 0 ? frame.area.height - kPlotBottomMargin : kPlotTop;
}

PlotBar Bar(PixelPoint top, int right, int base) {
    PlotBar bar;
    bar.edges = {PixelSegment{top, {top.x, base}}, PixelSegment{top, {right, top.y}},
                 PixelSegment{{right, top.y}, {right, base}}};
    const int left = std::min(top.x, right) + 1;
    const int upper = std::min(top.y, base) + 1;
    const int width = std::max(top.x, right) - left;
    const int height = std::max(top.y, base) - upper;
    if (width > 0 && height > 0) bar.inside = PixelRect{left, upper, width, height};
    return bar;
}

}  // namespace

std::vector<PlotBar> DataBars(std::span<const double> x, std::span<const double> y, const AxisFrame& frame) {
    const std::size_t count = std::min(x.size(), y.size());
    const int base = BaseRow(frame);
    std::vector<PlotBar> bars;
    std::optional<PixelPoint> previous;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int> column = PixelX(x[i], frame.x, frame.area);
        const std::optional<int> row = PixelY(y[i], frame.y, frame.area);
        if (!previous && !(column && row)) continue;
        const PixelPoint point{column.value_or(previous ? previous->x : 0),
                               row.value_or(previous ? previous->y : 0)};
        if (previous) bars.push_back(Bar(*previous, point.x, base));
        previous = point;
    }
    return bars;
}

}  // namespace rtx
