#include "measurement/plot_ticks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rtx {
namespace {

constexpr PlotArea kArea{800, 600};

struct PlanCase {
    AxisRange range;
    Axis axis;
    double unit;
    int count;
    int labelStep;
    double start;
    double end;
};

TEST(PlotTicks, UnitsStepsStartsAndEnds) {
    const PlanCase cases[] = {
        {{0, 7.3}, Axis::X, 1, 7, 1, 0, 8},
        {{-2.5, 2.5}, Axis::Y, 0.1, 50, 5, -2.5, 2.6},
        {{-2.5, 2.5}, Axis::X, 0.1, 50, 5, -2.5, 2.6},
        {{0, 0.15}, Axis::X, 0.01, 15, 2, 0, 0.16},
        {{0, 0.15}, Axis::Y, 0.01, 15, 1, 0, 0.16},
        {{2, 6}, Axis::X, 0.1, 40, 5, 2, 6.1},
        {{0, 100}, Axis::X, 10, 10, 1, 0, 110},
        {{0, 100}, Axis::Y, 10, 10, 1, 0, 110},
        {{1e8, 5e8}, Axis::Y, 1e7, 40, 5, 1e8, 5.1e8},
        // k beyond the table: 10^k / 10.
        {{0, 3e9}, Axis::Y, 1e8, 30, 2, 0, 3.1e9},
        {{0, 3e-9}, Axis::Y, 1e-9, 3, 1, 0, 4e-9},
        {{-12, -3}, Axis::X, 1, 9, 1, -12, -2},
    };
    for (const PlanCase& c : cases) {
        const TickPlan plan = PlanTicks(c.range, c.axis);
        SCOPED_TRACE(testing::Message() << c.range.min << ".." << c.range.max);
        EXPECT_DOUBLE_EQ(plan.unit, c.unit);
        EXPECT_EQ(plan.count, c.count);
        EXPECT_EQ(plan.labelStep, c.labelStep);
        EXPECT_NEAR(plan.start, c.start, c.unit * 1e-9);
        EXPECT_NEAR(plan.end, c.end, c.unit * 1e-9);
    }
}

TEST(PlotTicks, TheUnitKeepsBetweenTwoAndFiftyTicks) {
    for (double range :
         {1e-300, 3e-12, 0.02, 0.5, 1.0, 1.99, 2.0, 5.0, 9.99, 10.0, 50.0, 51.0, 1e15, 1e300}) {
        const double ticks = range / ChooseTickUnit(range);
        EXPECT_GE(ticks, 2.0 - 1e-9) << range;
        EXPECT_LE(ticks, 50.0 + 1e-9) << range;
    }
}

TEST(PlotTicks, LabelTextsFollowTheUnit) {
    struct Case {
        double value;
        double unit;
        const char* text;
    };
    const Case cases[] = {
        {7, 1, "        7"},        {-3.9, 1, "       -3"},     {110, 10, "      110"},
        {1.5e8, 1e7, "1.5000E+08"}, {0, 0.1, "        0"},      {1e-17, 0.1, "        0"},
        {-1e-17, 0.1, "        0"}, {-0.5, 0.1, "     -0.5"},   {0.30000000000000004, 0.1, "      0.3"},
        {0.02, 0.01, "     0.02"},  {3e-7, 1e-7, "0.0000003"},  {-3e-8, 1e-8, "-0.00000003"},
        {3e-9, 1e-9, "3.0000E-09"}, {-2e-17, 1e7, "        0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.unit), c.text) << c.value << " " << c.unit;
}

std::vector<std::string> Texts(const std::vector<PlacedLabel>& labels) {
    std::vector<std::string> texts;
    for (const PlacedLabel& label : labels) texts.push_back(label.text);
    return texts;
}

TEST(PlotTicks, XLabelsFromZeroToSevenPointThree) {
    const AxisFrame frame{{0, 7.3}, {0, 10}, kArea};
    const TickPlan plan = PlanTicks(frame.x, Axis::X);
    const std::vector<Tick> ticks = AxisTicks(frame, Axis::X, plan);
    ASSERT_EQ(ticks.size(), 9u);  // 0..8, the last beyond the frame
    EXPECT_EQ(ticks.front().pixel, 60);
    EXPECT_EQ(ticks[5].pixel, 560);
    EXPECT_TRUE(ticks[3].large);
    const std::vector<PlacedLabel> labels = AxisLabels(frame, Axis::X, plan);
    EXPECT_EQ(Texts(labels), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    // Beside its tick, below the X axis at the bottom of the plot area.
    EXPECT_EQ(labels[1].topLeft.x, 151);
    EXPECT_EQ(labels[1].topLeft.y, 585 - 14 + 16);
}

TEST(PlotTicks, YLabelsAroundTheMiddleAxis) {
    const AxisFrame frame{{-2.5, 2.5}, {-2.5, 2.5}, kArea};
    EXPECT_EQ(YAxisColumn(frame.x, kArea), 425);
    EXPECT_EQ(XAxisRow(frame.y, kArea), 298);
    const TickPlan plan = PlanTicks(frame.y, Axis::Y);
    int large = 0;
    for (const Tick& tick : AxisTicks(frame, Axis::Y, plan)) large += tick.large ? 1 : 0;
    EXPECT_EQ(large, 11);  // every 0.5 from -2.5 to 2.5
    const std::vector<PlacedLabel> labels = AxisLabels(frame, Axis::Y, plan);
    // 0.0 would fall onto the X numbering.
    EXPECT_EQ(Texts(labels), (std::vector<std::string>{"-2.5", "-2.0", "-1.5", "-1.0", "-0.5", "0.5", "1.0",
                                                       "1.5", "2.0", "2.5"}));
    // Right-aligned, ending 8 pixels before the axis.
    EXPECT_EQ(labels[0].topLeft.x + 4 * kLabelCharWidth, 425 - 8);
}

TEST(PlotTicks, CrowdedXLabelsLeaveGaps) {
    const AxisFrame frame{{1e8, 5e8}, {0, 1}, {400, 300}};
    const TickPlan plan = PlanTicks(frame.x, Axis::X);
    const std::vector<PlacedLabel> labels = AxisLabels(frame, Axis::X, plan);
    ASSERT_GE(labels.size(), 2u);
    // The first would reach over the Y axis.
    EXPECT_EQ(labels.front().text, "1.5000E+08");
    for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_GE(labels[i].topLeft.x, labels[i - 1].topLeft.x + 80 + 8);
    }
    EXPECT_LE(labels.back().topLeft.x + 80, 400);
}

TEST(PlotTicks, OtherRangesGiveTheirLabels) {
    struct Case {
        AxisRange x;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{0, 0.15}, {"0", "0.02", "0.04", "0.06", "0.08", "0.10", "0.12", "0.14"}},
        // The first reaches over the Y axis, the last past the window's edge.
        {{2, 6}, {"2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5"}},
        {{0, 100}, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}},
    };
    for (const Case& c : cases) {
        const AxisFrame frame{c.x, {0, 1}, kArea};
        EXPECT_EQ(Texts(AxisLabels(frame, Axis::X, PlanTicks(c.x, Axis::X))), c.labels) << c.x.max;
    }
}

}  // namespace
}  // namespace rtx
