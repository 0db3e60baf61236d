#include "measurement/plot_function.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

constexpr PlotArea kArea{170, 125};

TEST(PlotFunction, TheCurrentFunctionAsACurveWithGapsWhereItFails) {
    FunctionParser parser;
    EXPECT_FALSE(FunctionCurve(parser, "").has_value());
    EXPECT_FALSE(FunctionCurve(parser, "SIN(").has_value());
    EXPECT_EQ(parser.Status(), ParserStatus::None);

    const std::optional<CurveFunction> curve = FunctionCurve(parser, "log(x)");
    ASSERT_TRUE(curve.has_value());
    EXPECT_FALSE((*curve)(-1.0).has_value());
    EXPECT_NEAR((*curve)(1.0).value(), 0.0, 1e-15);  // the failure before left no status behind
    const PixelLine line = SampleCurve({{-1, 1}, {-5, 5}, kArea}, *curve);
    ASSERT_FALSE(line.empty());
    EXPECT_GT(line.front()->x, 60 + 50);  // nothing left of 0
}

TEST(PlotFunction, TheYViewFollowsTheFunction) {
    FunctionParser parser;
    const std::optional<CurveFunction> square = FunctionCurve(parser, "X^2-2");
    ASSERT_TRUE(square.has_value());
    const std::optional<AxisRange> view = FunctionYView(*square, {-2, 2}, kArea);
    ASSERT_TRUE(view.has_value());
    EXPECT_DOUBLE_EQ(view->min, -2.0);
    EXPECT_DOUBLE_EQ(view->max, 2.0);

    const std::optional<CurveFunction> constant = FunctionCurve(parser, "3");
    const std::optional<AxisRange> flat = FunctionYView(*constant, {-2, 2}, kArea);
    ASSERT_TRUE(flat.has_value());
    EXPECT_DOUBLE_EQ(flat->min, 2.7);
    EXPECT_DOUBLE_EQ(flat->max, 3.3);

    const std::optional<CurveFunction> nowhere = FunctionCurve(parser, "1/(X-X)");
    ASSERT_TRUE(nowhere.has_value());
    EXPECT_FALSE(FunctionYView(*nowhere, {-2, 2}, kArea).has_value());
}

}  // namespace
}  // namespace rtx
