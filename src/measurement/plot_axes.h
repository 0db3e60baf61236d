#pragma once
// The frame of every plot as lines and texts: the two axes, their small and
// large ticks, the dotted grid and the numbering, with the tick units that
// also serve the keys as pan steps.

#include <vector>

#include "measurement/plot_ticks.h"

namespace rtx {

struct PixelSegment {
    PixelPoint from;
    PixelPoint to;
};

struct PlotAxes {
    std::vector<PixelSegment> axes;   // black
    std::vector<PixelSegment> ticks;  // black
    std::vector<PixelSegment> grid;   // dotted light grey
    std::vector<PlacedLabel> labels;  // Courier New 16 × 8 bold
    double tickUnitX = 1.0;
    double tickUnitY = 1.0;
};

PlotAxes LayOutAxes(const AxisFrame& frame, bool showGrid, bool showLabels);

}  // namespace rtx
