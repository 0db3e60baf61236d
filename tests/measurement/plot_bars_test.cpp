#include "measurement/plot_bars.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace rtx {
namespace {

constexpr PlotArea kArea{170, 125};  // a plot area of 100 × 100 pixels: columns 60..160, rows 10..110

struct ExpectedBar {
    int left, top, right, base;
    std::optional<PixelRect> inside;
};

void ExpectBars(const std::vector<PlotBar>& bars, const std::vector<ExpectedBar>& expected) {
    ASSERT_EQ(bars.size(), expected.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [left, top, right, base, inside] = expected[i];
        const auto& edges = bars[i].edges;
        EXPECT_EQ(edges[0].from.x, left);
        EXPECT_EQ(edges[0].from.y, top);
        EXPECT_EQ(edges[0].to.x, left);
        EXPECT_EQ(edges[0].to.y, base);
        EXPECT_EQ(edges[1].to.x, right);
        EXPECT_EQ(edges[1].to.y, top);
        EXPECT_EQ(edges[2].from.x, right);
        EXPECT_EQ(edges[2].to.y, base);
        ASSERT_EQ(bars[i].inside.has_value(), inside.has_value());
        if (!inside) continue;
        EXPECT_EQ(bars[i].inside->x, inside->x);
        EXPECT_EQ(bars[i].inside->y, inside->y);
        EXPECT_EQ(bars[i].inside->width, inside->width);
        EXPECT_EQ(bars[i].inside->height, inside->height);
    }
}

TEST(PlotBars, EachPairButTheLastGivesABarToTheNextXAtItsOwnHeight) {
    const AxisFrame frame{{0, 10}, {0, 10}, kArea};  // px = 60 + 10x, py = 110 - 10y
    const std::vector<double> x{1, 3, 6};
    const std::vector<double> y{4, 2, 9};
    ExpectBars(DataBars(x, y, frame), {
                                          {70, 70, 90, 110, PixelRect{71, 71, 19, 39}},
                                          {90, 90, 120, 110, PixelRect{91, 91, 29, 19}},
                                      });
}

TEST(PlotBars, ANegativeValueHangsFromTheRowOfZero) {
    const AxisFrame frame{{0, 10}, {-5, 5}, kArea};  // py(0) = 60
    const std::vector<double> x{1, 3};
    const std::vector<double> y{-2, 1};
    ExpectBars(DataBars(x, y, frame), {{70, 80, 90, 60, PixelRect{71, 61, 19, 19}}});
}

TEST(PlotBars, APointBeyondThePixelLimitKeepsThePreviousPosition) {
    const AxisFrame frame{{0, 10}, {0, 10}, kArea};
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The first point has no previous position and starts no bar.
    const std::vector<double> x{1e9, 1, 1e6, 6, kNaN};
    const std::vector<double> y{5, 4, 2, 9, 1};
    ExpectBars(DataBars(x, y, frame), {
                                          {70, 70, 70, 110, std::nullopt},
                                          {70, 90, 120, 110, PixelRect{71, 91, 49, 19}},
                                          {120, 20, 120, 110, std::nullopt},
                                      });
}

TEST(PlotBars, ABaseRowBeyondThePixelLimitLiesOnThePlotAreasEdge) {
    const std::vector<double> x{1, 3};
    // 0 lies 204800 pixels below the view: the bars stand on the bottom row.
    const std::vector<double> above{1024.25, 1024};
    ExpectBars(DataBars(x, above, {{0, 10}, {1024, 1024.5}, kArea}),
               {{70, 60, 90, 110, PixelRect{71, 61, 19, 49}}});
    // 0 lies 102400 pixels above the view: the bars hang from the top row.
    const std::vector<double> below{-511.75, -512};
    ExpectBars(DataBars(x, below, {{0, 10}, {-512, -511.5}, kArea}),
               {{70, 60, 90, 10, PixelRect{71, 11, 19, 49}}});
}

}  // namespace
}  // namespace rtx
