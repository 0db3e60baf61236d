#include "measurement/plot_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rtx {
namespace {

constexpr PlotArea kArea{800, 600};
constexpr AxisRange kTen{0, 10};

TEST(PlotAxis, ThePixelMappingAndItsLimit) {
    EXPECT_EQ(PixelX(5, kTen, kArea), 425);
    EXPECT_EQ(PixelY(5, kTen, kArea), 298);
    EXPECT_EQ(PixelX(0, kTen, kArea), 60);
    EXPECT_EQ(PixelX(10, kTen, kArea), 790);
    EXPECT_EQ(PixelY(0, kTen, kArea), 585);
    EXPECT_EQ(PixelY(10, kTen, kArea), 10);
    // 730 · 438.3 / 10 = 31995.9 is drawn, 730 · 438.4 / 10 = 32003.2 not.
    EXPECT_TRUE(PixelX(438.3, kTen, kArea).has_value());
    EXPECT_FALSE(PixelX(438.4, kTen, kArea).has_value());
    EXPECT_FALSE(PixelX(-438.4, kTen, kArea).has_value());
    EXPECT_FALSE(PixelY(std::numeric_limits<double>::quiet_NaN(), kTen, kArea).has_value());
    EXPECT_FALSE(PixelY(std::numeric_limits<double>::infinity(), kTen, kArea).has_value());
    EXPECT_DOUBLE_EQ(ValueAtColumn(425, kTen, kArea), 5.0);
    EXPECT_DOUBLE_EQ(ValueAtRow(585, kTen, kArea), 0.0);
}

TEST(PlotAxis, TheAxesStandAtZeroWhenItIsInside) {
    EXPECT_EQ(YAxisColumn({0, 10}, kArea), 60);
    EXPECT_EQ(YAxisColumn({-5, 5}, kArea), 425);
    EXPECT_EQ(YAxisColumn({-10, -1}, kArea), 60);
    EXPECT_EQ(XAxisRow({0, 10}, kArea), 585);
    EXPECT_EQ(XAxisRow({-5, 5}, kArea), 298);
    EXPECT_EQ(XAxisRow({-10, 0}, kArea), 585);
}

TEST(PlotAxis, UnusableRangesAreMadeUsable) {
    struct Case {
        AxisRange in;
        AxisRange out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double big = std::numeric_limits<double>::max() / 4;
    const Case cases[] = {
        {{0, 10}, {0, 10}},
        {{10, 0}, {0, 10}},
        {{5, 5}, {4.5, 5.5}},
        {{-5, -5}, {-5.5, -4.5}},
        {{0, 0}, {-1, 1}},
        {{1e-310, 1e-310}, {-1, 1}},
        {{-inf, 3}, {-10, 10}},
        {{0, std::nan("")}, {-10, 10}},
        {{-1e308, 1e308}, {-big, big}},
    };
    for (const Case& c : cases) {
        const AxisRange out = UsableRange(c.in);
        EXPECT_DOUBLE_EQ(out.min, c.out.min) << c.in.min << ".." << c.in.max;
        EXPECT_DOUBLE_EQ(out.max, c.out.max) << c.in.min << ".." << c.in.max;
        EXPECT_TRUE(std::isfinite(out.max - out.min) && out.max > out.min);
    }
}

TEST(PlotAxis, KeysZoomAndPan) {
    const AxisRange once = ZoomedIn({0, 8});
    EXPECT_DOUBLE_EQ(once.min, 2);
    EXPECT_DOUBLE_EQ(once.max, 6);
    const AxisRange twice = ZoomedIn(once);
    EXPECT_DOUBLE_EQ(twice.min, 3);
    EXPECT_DOUBLE_EQ(twice.max, 5);
    const AxisRange out = ZoomedOut({3, 5});
    EXPECT_DOUBLE_EQ(out.min, 2);
    EXPECT_DOUBLE_EQ(out.max, 6);
    // The range as drawn is zoomed: reversed bounds in order, equal ones widened.
    struct Case {
        AxisRange range;
        AxisRange in;
        AxisRange out;
    };
    for (const Case& c : {Case{{2, -2}, {-1, 1}, {-4, 4}}, Case{{5, 5}, {4.75, 5.25}, {4, 6}}}) {
        const AxisRange zoomedIn = ZoomedIn(c.range);
        const AxisRange zoomedOut = ZoomedOut(c.range);
        EXPECT_DOUBLE_EQ(zoomedIn.min, c.in.min) << c.range.min;
        EXPECT_DOUBLE_EQ(zoomedIn.max, c.in.max) << c.range.min;
        EXPECT_DOUBLE_EQ(zoomedOut.min, c.out.min) << c.range.min;
        EXPECT_DOUBLE_EQ(zoomedOut.max, c.out.max) << c.range.min;
    }
    const AxisRange left = Panned({0, 8}, 0.5, -1);
    EXPECT_DOUBLE_EQ(left.min, -0.5);
    EXPECT_DOUBLE_EQ(left.max, 7.5);
    const AxisRange atTheEnd = Panned({-1.7e308, 1.7e308}, 1e307, 2);
    EXPECT_DOUBLE_EQ(atTheEnd.min, -1.7e308);
    EXPECT_DOUBLE_EQ(atTheEnd.max, 1.7e308);
}

TEST(PlotAxis, DragRules) {
    EXPECT_TRUE(StartsDrag({60, 10}, kArea));
    EXPECT_TRUE(StartsDrag({790, 585}, kArea));
    EXPECT_FALSE(StartsDrag({59, 100}, kArea));
    EXPECT_FALSE(StartsDrag({791, 100}, kArea));
    EXPECT_FALSE(StartsDrag({100, 9}, kArea));
    EXPECT_FALSE(StartsDrag({100, 586}, kArea));

    // 5 pixels wide: nothing changes.
    EXPECT_EQ(ZoomToRectangle({100, 100}, {105, 200}, kTen, kTen, kArea).outcome,
              DragZoom::Outcome::Unchanged);
    EXPECT_EQ(ZoomToRectangle({100, 100}, {200, 104}, kTen, kTen, kArea).outcome,
              DragZoom::Outcome::Unchanged);

    // Corners in either order; the lower row is the smaller Y.
    const DragZoom zoom = ZoomToRectangle({498, 10}, {133, 298}, kTen, kTen, kArea);
    ASSERT_EQ(zoom.outcome, DragZoom::Outcome::Zoomed);
    EXPECT_DOUBLE_EQ(zoom.x.min, 1.0);
    EXPECT_DOUBLE_EQ(zoom.x.max, 6.0);
    EXPECT_NEAR(zoom.y.min, 5.0, 0.02);
    EXPECT_DOUBLE_EQ(zoom.y.max, 10.0);

    const AxisRange fine{0, 5e-7};
    const DragZoom tooFine = ZoomToRectangle({100, 100}, {110, 200}, fine, kTen, kArea);
    EXPECT_EQ(tooFine.outcome, DragZoom::Outcome::TooFine);
    EXPECT_DOUBLE_EQ(tooFine.x.max, 5e-7);
}

}  // namespace
}  // namespace rtx
