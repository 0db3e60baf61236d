#pragma once
// The ticks and the numbering of the plotter's axes: the tick unit of a
// range, where small and large ticks fall, and the labels that fit.

#include <string>
#include <vector>

#include "measurement/plot_axis.h"

namespace rtx {

enum class Axis { X, Y };

// The unit u of the ticks: 10^(k-1) for k = trunc(log10 R), times 10 when
// R/u > 50, a tenth when R/u < 2, so R/u lies between 2 and 50. R must be
// positive and finite (UsableRange gives such ranges).
double ChooseTickUnit(double range);

struct TickPlan {
    double unit = 1.0;
    int count = 0;      // K = trunc(R/u)
    int labelStep = 1;  // d: every d-th tick is large and numbered
    double start = 0.0;
    double end = 0.0;
};

TickPlan PlanTicks(AxisRange range, Axis axis);

// The number of ticks from the start to the end, however the doubles round.
int TickCount(const TickPlan& plan);
// The i-th tick's value, s + i·u.
double TickValue(const TickPlan& plan, int i);

// The 9-character label of a tick value for the unit.
std::string TickLabel(double value, double unit);

struct Tick {
    int pixel = 0;  // column on X, row on Y
    bool large = false;
};

struct AxisFrame {
    AxisRange x;
    AxisRange y;
    PlotArea area;
};

// The ticks of an axis at values from its minimum to the plan's end that
// can be drawn (Y ticks only below row 5).
std::vector<Tick> AxisTicks(const AxisFrame& frame, Axis axis, const TickPlan& plan);

struct PlacedLabel {
    PixelPoint topLeft;
    std::string text;
};

inline constexpr int kLabelCharWidth = 8;
inline constexpr int kLabelCharHeight = 16;

// The labels of an axis at its large ticks, without those that would
// overlap the previous one, leave the window or meet the other axis or its
// numbering. X labels are stripped of blanks; Y labels stand right-aligned
// before the Y axis.
std::vector<PlacedLabel> AxisLabels(const AxisFrame& frame, Axis axis, const TickPlan& plan);

}  // namespace rtx
