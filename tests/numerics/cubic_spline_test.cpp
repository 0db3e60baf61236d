#include "numerics/cubic_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

struct Pairs {
    std::vector<double> x;
    std::vector<double> y;
    XYSamples Samples() const { return XYSamples{x, y}; }
};

// 300 rows: x_i = i + ((7 i) mod 5)/8, y_i = ((37 i) mod 101)/16 - 3.
Pairs ThreeHundredRows() {
    Pairs rows;
    for (int i = 0; i < 300; ++i) {
        rows.x.push_back(i + ((7 * i) % 5) / 8.0);
        rows.y.push_back(((37 * i) % 101) / 16.0 - 3.0);
    }
    return rows;
}

// Reference (references/spline_reference.py): the natural spline of the same rows in exact rational
// arithmetic (Python fractions), solved for the second derivatives at the
// knots (the moment form, not the recurrence under test), then converted.
struct SplinePoint {
    double x;
    double y;
};
const SplinePoint kReference[] = {
    {0.3125, -2.686316632701339},    {13.4375, 1.230240482478291},    {26.5625, 1.855893423872968},
    {39.6875, -0.0898632848651272},  {52.8125, -1.9172527193445992},  {65.3125, 1.7782126018079782},
    {78.4375, 2.202324414047842},    {91.5625, -0.32306017615866867}, {104.6875, -1.5694453643610318},
    {117.8125, 0.44055688538525806}, {130.3125, 2.3340402326904672},  {143.4375, 1.0106982937580045},
    {156.5625, -2.414625315277927},  {169.6875, 0.6448533656150293},  {182.8125, -0.6448315754890102},
    {195.3125, 1.1262276461406926},  {208.4375, -2.5392994537587787}, {221.5625, 1.8250811343169646},
    {234.6875, -0.2720647654519975}, {247.8125, 1.5694453695241988},  {260.3125, -2.2260201030960514},
    {273.4375, -3.777630563906026},  {286.5625, 0.7729183090859535},  {299.375, 0.375},
};

TEST(CubicSpline, MatchesAnExactNaturalSplineOnThreeHundredRows) {
    const Pairs rows = ThreeHundredRows();
    const auto spline = NaturalCubicSpline(rows.Samples());
    ASSERT_TRUE(spline);
    for (const SplinePoint& point : kReference) {
        const auto value = EvaluateSpline(*spline, point.x);
        ASSERT_TRUE(value) << point.x;
        EXPECT_TRUE(::rtx::testing::NearlyEqual(*value, point.y, 1e-12)) << point.x;
    }
}

TEST(CubicSpline, IsSmoothAtEveryKnotAndNaturalAtTheEnds) {
    const Pairs rows = ThreeHundredRows();
    const auto spline = NaturalCubicSpline(rows.Samples());
    ASSERT_TRUE(spline);
    const auto& s = *spline;
    for (std::size_t k = 0; k + 1 < s.x.size(); ++k) {
        const double h = s.x[k + 1] - s.x[k];
        // The piece k at its right end against the piece k + 1 at its left.
        const double value = s.y[k] + h * (s.b[k] + h * (s.c[k] + h * s.d[k]));
        EXPECT_TRUE(::rtx::testing::NearlyEqual(value, s.y[k + 1], 1e-12)) << k;
        if (k + 2 == s.x.size()) break;
        const double slope = s.b[k] + h * (2 * s.c[k] + 3 * h * s.d[k]);
        const double curvature = 2 * s.c[k] + 6 * h * s.d[k];
        EXPECT_TRUE(::rtx::testing::NearlyEqual(slope, s.b[k + 1], 1e-12)) << k;
        EXPECT_TRUE(::rtx::testing::NearlyEqual(curvature, 2 * s.c[k + 1], 1e-12)) << k;
    }
    EXPECT_EQ(s.c.front(), 0.0);
    const std::size_t last = s.x.size() - 2;
    const double h = s.x[last + 1] - s.x[last];
    EXPECT_NEAR(2 * s.c[last] + 6 * h * s.d[last], 0.0, 1e-12);
}

TEST(CubicSpline, IsDefinedOnlyBetweenTheFirstAndLastX) {
    const Pairs rows{{1, 2, 4}, {1, 3, 2}};
    const auto spline = NaturalCubicSpline(rows.Samples());
    ASSERT_TRUE(spline);
    EXPECT_FALSE(EvaluateSpline(*spline, 0.999));
    EXPECT_DOUBLE_EQ(*EvaluateSpline(*spline, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(*EvaluateSpline(*spline, 2.0), 3.0);
    EXPECT_DOUBLE_EQ(*EvaluateSpline(*spline, 4.0), 2.0);
    EXPECT_FALSE(EvaluateSpline(*spline, 4.001));

    const Pairs two{{0, 2}, {1, 5}};
    EXPECT_DOUBLE_EQ(*EvaluateSpline(*NaturalCubicSpline(two.Samples()), 1.0), 3.0);  // a straight line
}

TEST(CubicSpline, NeedsStrictlyAscendingX) {
    const Pairs cases[] = {
        {{1, 3, 2, 4}, {1, 2, 3, 4}},
        {{1, 2, 2, 4}, {1, 2, 3, 4}},
        {{1, NAN, 3, 4}, {1, 2, 3, 4}},
        {{1}, {1}},
    };
    for (const Pairs& rows : cases) EXPECT_FALSE(NaturalCubicSpline(rows.Samples()));
    EXPECT_TRUE(StrictlyAscending(Pairs{{1, 2, 3}, {0, 0, 0}}.Samples()));
    EXPECT_FALSE(StrictlyAscending(Pairs{{3, 2, 1}, {0, 0, 0}}.Samples()));
}

}  // namespace
}  // namespace rtx
