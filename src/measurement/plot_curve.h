#pragma once
// What the plotter draws inside its axes as pixel points: curves sampled
// once per pixel column, the line through the measured points and the
// crosses at them. An empty entry interrupts a line.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "measurement/plot_ticks.h"

namespace rtx {

// The curve's value at x, or nothing where it cannot be computed.
using CurveFunction = std::function<std::optional<double>(double x)>;

using PixelLine = std::vector<std::optional<PixelPoint>>;

// One sample per column of the plot area from the X minimum to the X
// maximum; a sample that cannot be computed, is not finite or lies outside
// the Y range interrupts the curve.
PixelLine SampleCurve(const AxisFrame& frame, const CurveFunction& curve);

// The smallest and largest finite value of the curve at the same columns,
// or nothing when there is none.
std::optional<AxisRange> SampledRange(AxisRange x, PlotArea area, const CurveFunction& curve);

// The line through the points in order: a point beyond the pixel limit is
// passed over, a point that is not finite interrupts the line.
PixelLine DataLine(std::span<const double> x, std::span<const double> y, const AxisFrame& frame);

struct Marker {
    PixelPoint centre;
    int halfSize = 7;
    int thickness = 3;
};

// The crosses at the points inside the frame: half-size 7 and three pixels
// thick, or 5 and one pixel for more than 25 points.
std::vector<Marker> DataMarkers(std::span<const double> x, std::span<const double> y, const AxisFrame& frame);

}  // namespace rtx
