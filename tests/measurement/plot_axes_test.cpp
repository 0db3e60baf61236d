#include "measurement/plot_axes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rtx {
namespace {

bool Has(const std::vector<PixelSegment>& segments, PixelSegment wanted) {
    return std::ranges::any_of(segments, [&](const PixelSegment& s) {
        return s.from.x == wanted.from.x && s.from.y == wanted.from.y && s.to.x == wanted.to.x &&
               s.to.y == wanted.to.y;
    });
}

TEST(PlotAxes, AxesAtTheEdgesWithTicksGridAndUnits) {
    const PlotAxes axes = LayOutAxes({{0, 7.3}, {0, 100}, {800, 600}}, true, true);
    EXPECT_TRUE(Has(axes.axes, {{60, 585}, {790, 585}}));
    EXPECT_TRUE(Has(axes.axes, {{60, 5}, {60, 590}}));
    EXPECT_TRUE(Has(axes.ticks, {{160, 580}, {160, 590}}));  // a large X tick at 1
    EXPECT_TRUE(Has(axes.ticks, {{55, 10}, {63, 10}}));      // a large Y tick at 100
    // The grid stands at the large ticks, but not on the other axis.
    EXPECT_TRUE(Has(axes.grid, {{160, 10}, {160, 585}}));
    EXPECT_FALSE(Has(axes.grid, {{60, 10}, {60, 585}}));
    EXPECT_FALSE(Has(axes.grid, {{60, 585}, {790, 585}}));
    EXPECT_TRUE(Has(axes.grid, {{60, 10}, {790, 10}}));
    EXPECT_DOUBLE_EQ(axes.tickUnitX, 1.0);
    EXPECT_DOUBLE_EQ(axes.tickUnitY, 10.0);
    EXPECT_FALSE(axes.labels.empty());
}

TEST(PlotAxes, AxesThroughZeroAndSwitchesOff) {
    const PlotAxes axes = LayOutAxes({{-2.5, 2.5}, {-2.5, 2.5}, {800, 600}}, false, false);
    EXPECT_TRUE(Has(axes.axes, {{10, 298}, {790, 298}}));
    EXPECT_TRUE(Has(axes.axes, {{425, 5}, {425, 590}}));
    EXPECT_TRUE(Has(axes.ticks, {{423, 286}, {427, 286}}));  // a small Y tick at 0.1
    EXPECT_TRUE(axes.grid.empty());
    EXPECT_TRUE(axes.labels.empty());
    EXPECT_DOUBLE_EQ(axes.tickUnitY, 0.1);
}

}  // namespace
}  // namespace rtx
