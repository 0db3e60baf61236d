#include "measurement/plot_curve.h"

#include <algorithm>
#include <cmath>

namespace rtx {

namespace {

constexpr std::size_t kManyPoints = 25;

int ColumnCount(PlotArea area) { return area.width - kPlotLeft - kPlotRightMargin; }

// x at the i-th column; the last column is the maximum itself, however the steps round.
double ColumnValue(AxisRange x, int i, int columns) {
    if (i == columns) return x.max;
    return x.min + i * ((x.max - x.min) / columns);
}

template <typename Visit>
void ForEachColumn(AxisRange x, PlotArea area, const CurveFunction& curve, Visit visit) {
    const int columns = ColumnCount(area);
    if (columns <= 0) return;
    for (int i = 0; i <= columns; ++i) {
        std::optional<double> y = curve(ColumnValue(x, i, columns));
        if (y && !std::isfinite(*y)) y.reset();
        visit(kPlotLeft + i, y);
    }
}

bool Inside(double value, AxisRange range) { return value >= range.min && value <= range.max; }

}  // namespace

PixelLine SampleCurve(const AxisFrame& frame, const CurveFunction& curve) {
    PixelLine line;
    ForEachColumn(frame.x, frame.area, curve, [&](int column, std::optional<double> y) {
        std::optional<int> row;
        if (y && Inside(*y, frame.y)) row = PixelY(*y, frame.y, frame.area);
        if (row) {
            line.push_back(PixelPoint{column, *row});
        } else if (!line.empty() && line.back()) {
            line.push_back(std::nullopt);
        }
    });
    return line;
}

std::optional<AxisRange> SampledRange(AxisRange x, PlotArea area, const CurveFunction& curve) {
    std::optional<AxisRange> range;
    ForEachColumn(x, area, curve, [&](int, std::optional<double> y) {
        if (!y) return;
        if (!range) {
            range = AxisRange{*y, *y};
        } else {
            range->min = std::min(range->min, *y);
            range->max = std::max(range->max, *y);
        }
    });
    return range;
}

PixelLine DataLine(std::span<const double> x, std::span<const double> y, const AxisFrame& frame) {
    PixelLine line;
    const std::size_t count = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            if (!line.empty() && line.back()) line.push_back(std::nullopt);
            continue;
        }
        const std::optional<int> column = PixelX(x[i], frame.x, frame.area);
        const std::optional<int> row = PixelY(y[i], frame.y, frame.area);
        if (column && row) line.push_back(PixelPoint{*column, *row});
    }
    return line;
}

std::vector<Marker> DataMarkers(std::span<const double> x, std::span<const double> y,
                                const AxisFrame& frame) {
    const std::size_t count = std::min(x.size(), y.size());
    const bool many = count > kManyPoints;
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Inside(x[i], frame.x) || !Inside(y[i], frame.y)) continue;
        const std::optional<int> column = PixelX(x[i], frame.x, frame.area);
        const std::optional<int> row = PixelY(y[i], frame.y, frame.area);
        if (column && row) markers.push_back({{*column, *row}, many ? 5 : 7, many ? 1 : 3});
    }
    return markers;
}

}  // namespace rtx
