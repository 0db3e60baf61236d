#pragma once
// The bar chart of the measured values: for every pair after the first a bar
// from the previous X to this X at the previous Y, standing on the row of
// y = 0. The last pair's height is not drawn.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "measurement/plot_axes.h"

namespace rtx {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PlotBar {
    std::array<PixelSegment, 3> edges;  // the left edge, the top and the right edge
    std::optional<PixelRect> inside;    // the pixels within the edges and above the base row
};

// A point beyond the pixel limit (or not finite) keeps the previous pixel
// position; a base row of y = 0 beyond the limit lies on the plot area's edge.
std::vector<PlotBar> DataBars(std::span<const double> x, std::span<const double> y, const AxisFrame& frame);

}  // namespace rtx
