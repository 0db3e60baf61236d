#include "measurement/plot_data_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rtx {
namespace {

MeasurementTable TableOf(const std::vector<double>& x, const std::vector<double>& y) {
    MeasurementTable table;
    for (std::size_t i = 0; i < x.size(); ++i) {
        table.x[i + 1] = x[i];
        table.y[i + 1] = y[i];
    }
    table.count = static_cast<std::int16_t>(x.size());
    table.hasY = true;
    return table;
}

TEST(PlotDataCurve, EachFitTypeDrawsItsFittedCurveFromTheCoefficientsItWrote) {
    // y = 2x^2 - 1 exactly, x > 0: every fit type succeeds; the curve is the
    // type's model with the coefficients left in fit.
    const std::vector<double> x{0.5, 1, 2, 3, 4, 5};
    std::vector<double> y;
    for (double v : x) y.push_back(2 * v * v + 1);
    for (int type : {2, 3, 4, 5, 6, 9, 10, 11, 12}) {
        SCOPED_TRACE(type);
        MeasurementTable table = TableOf(x, y);
        FitCoefficients fit;
        const DataCurve curve = DataCurveOfType(type, table, fit);
        EXPECT_TRUE(table.fitComputed);
        EXPECT_TRUE(table.fitValid);
        EXPECT_FALSE(curve.notice);
        ASSERT_TRUE(curve.curve);
        double expected = 0;
        switch (type) {
            case 6:
                expected = fit.a[0] * 2.5 + fit.a[1];
                break;
            case 9:
                expected = fit.a[0] * std::exp(fit.a[1] * 2.5);
                break;
            case 10:
                expected = fit.a[0] * std::pow(2.5, fit.a[1]);
                break;
            case 11:
                expected = fit.a[0] + fit.a[1] * std::log(2.5);
                break;
            case 12:
                expected = fit.a[0] + fit.a[1] / 2.5;
                break;
            default:
                expected = 2 * 2.5 * 2.5 + 1;  // the polynomials meet the data
        }
        EXPECT_NEAR((*curve.curve)(2.5).value(), expected, 1e-9 * std::fabs(expected));
    }
}

TEST(PlotDataCurve, TheFitRunsOncePerDataChangeAndItsRefusalIsRaisedOnce) {
    MeasurementTable table = TableOf({1, 2, 3, 4}, {1, 4, 9, 16});
    FitCoefficients fit;
    ASSERT_TRUE(DataCurveOfType(2, table, fit).curve);
    // Cached: the next paint draws the coefficients without fitting again.
    fit = FitCoefficients{{5, 0, 0, 0, 0, 0, 0}};
    EXPECT_DOUBLE_EQ((*DataCurveOfType(2, table, fit).curve)(3).value(), 5.0);
    table.fitComputed = false;  // a table change
    EXPECT_NEAR((*DataCurveOfType(2, table, fit).curve)(3).value(), 9.0, 1e-12);

    // A refused model draws nothing; its refusal comes with the first paint only.
    table.y[2] = 0;
    table.fitComputed = false;
    const DataCurve refused = DataCurveOfType(9, table, fit);
    EXPECT_FALSE(refused.curve);
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "x[i]<=0 bzw. y[i] <=0 gefunden !");
    EXPECT_EQ(refused.notice->title, "Approximation abgebrochen");
    const DataCurve again = DataCurveOfType(9, table, fit);
    EXPECT_FALSE(again.curve);
    EXPECT_FALSE(again.notice);

    // A failed polynomial draws nothing either: three distinct X for degree 3.
    MeasurementTable few = TableOf({1, 2, 2, 3}, {1, 2, 3, 4});
    EXPECT_FALSE(DataCurveOfType(3, few, fit).curve);
    EXPECT_FALSE(few.fitValid);
}

TEST(PlotDataCurve, TheSplineRunsThroughTheSortedPointsAndRefusesUnsortedOnesOncePerChange) {
    MeasurementTable table = TableOf({0, 1, 2, 4}, {1, 3, 2, 5});
    FitCoefficients fit;
    const DataCurve spline = DataCurveOfType(8, table, fit);
    EXPECT_FALSE(spline.notice);
    ASSERT_TRUE(spline.curve);
    EXPECT_NEAR((*spline.curve)(1).value(), 3.0, 1e-12);
    EXPECT_NEAR((*spline.curve)(4).value(), 5.0, 1e-12);
    EXPECT_FALSE((*spline.curve)(-0.01));  // nothing before the first X or after the last
    EXPECT_FALSE((*spline.curve)(4.01));
    EXPECT_TRUE(DataCurveOfType(8, table, fit).curve);  // drawn again on every paint

    table.x[3] = 1;  // equal neighbours: not strictly ascending
    table.fitComputed = false;
    const DataCurve unsorted = DataCurveOfType(8, table, fit);
    EXPECT_FALSE(unsorted.curve);
    ASSERT_TRUE(unsorted.notice);
    EXPECT_EQ(unsorted.notice->text, "X-Werte bitte sortieren lassen !");
    EXPECT_EQ(unsorted.notice->title, "Spline-Fehler");
    EXPECT_FALSE(DataCurveOfType(8, table, fit).notice);
    table.fitComputed = false;
    EXPECT_TRUE(DataCurveOfType(8, table, fit).notice);
}

TEST(PlotDataCurve, TypesDrawnOtherwiseGetNothingHere) {
    MeasurementTable table = TableOf({1, 2, 3}, {1, 2, 3});
    FitCoefficients fit;
    for (int type : {0, 1, 7, 13}) {
        const DataCurve curve = DataCurveOfType(type, table, fit);
        EXPECT_FALSE(curve.curve);
        EXPECT_FALSE(curve.notice);
        EXPECT_FALSE(table.fitComputed);
    }
}

}  // namespace
}  // namespace rtx
