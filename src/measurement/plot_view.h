#pragma once
// The plotter's view bounds: what the user sees and the copy a paint works
// on (the frame bounds). Every change outside a paint updates both.

namespace rtx {

struct PlotBounds {
    double xMin = -10.0;
    double xMax = 10.0;
    double yMin = -10.0;
    double yMax = 10.0;
};

struct PlotView {
    PlotBounds view;
    PlotBounds frame;
    double tickUnitX = 1.0;  // found by the last paint; also the pan steps
    double tickUnitY = 1.0;
};

// Sets the view and the frame bounds together.
inline void SetPlotBounds(PlotView& plotView, const PlotBounds& bounds) {
    plotView.view = bounds;
    plotView.frame = bounds;
}

}  // namespace rtx
