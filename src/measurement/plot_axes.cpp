#include "measurement/plot_axes.h"

namespace rtx {

namespace {

constexpr int kXAxisStartBesideYAxis = 10;
constexpr int kYAxisTop = 5;
constexpr int kYAxisBottomMargin = 10;
constexpr int kSmallTick = 2;
constexpr int kLargeTick = 5;
constexpr int kLargeYTickRight = 3;

}  // namespace

PlotAxes LayOutAxes(const AxisFrame& frame, bool showGrid, bool showLabels) {
    const PlotArea area = frame.area;
    const int column = YAxisColumn(frame.x, area);
    const int row = XAxisRow(frame.y, area);
    const int right = area.width - kPlotRightMargin;
    const int xAxisStart = column == kPlotLeft ? kPlotLeft : kXAxisStartBesideYAxis;
    PlotAxes axes;
    axes.axes = {{{xAxisStart, row}, {right, row}},
                 {{column, kYAxisTop}, {column, area.height - kYAxisBottomMargin}}};

    const TickPlan x = PlanTicks(frame.x, Axis::X);
    for (const Tick& tick : AxisTicks(frame, Axis::X, x)) {
        const int reach = tick.large ? kLargeTick : kSmallTick;
        axes.ticks.push_back({{tick.pixel, row - reach}, {tick.pixel, row + reach}});
        if (tick.large && showGrid && tick.pixel != column) {
            axes.grid.push_back({{tick.pixel, kPlotTop}, {tick.pixel, area.height - kPlotBottomMargin}});
        }
    }
    const TickPlan y = PlanTicks(frame.y, Axis::Y);
    for (const Tick& tick : AxisTicks(frame, Axis::Y, y)) {
        if (tick.large) {
            axes.ticks.push_back(
                {{column - kLargeTick, tick.pixel}, {column + kLargeYTickRight, tick.pixel}});
        } else {
            axes.ticks.push_back({{column - kSmallTick, tick.pixel}, {column + kSmallTick, tick.pixel}});
        }
        if (tick.large && showGrid && tick.pixel != row) {
            axes.grid.push_back({{xAxisStart, tick.pixel}, {right, tick.pixel}});
        }
    }
    if (showLabels) {
        axes.labels = AxisLabels(frame, Axis::X, x);
        for (PlacedLabel& label : AxisLabels(frame, Axis::Y, y)) axes.labels.push_back(std::move(label));
    }
    axes.tickUnitX = x.unit;
    axes.tickUnitY = y.unit;
    return axes;
}

}  // namespace rtx
