#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "numerics/fit_curve.h"
#include "numerics/line_fit.h"
#include "numerics/model_fit.h"
#include "numerics/polynomial_fit.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

// Pairs a test owns, handed to the fits as plain arrays.
struct Pairs {
    std::vector<double> x;
    std::vector<double> y;
    XYSamples Samples() const { return XYSamples{x, y}; }
};

::testing::AssertionResult RelativelyNear(double actual, double expected, double tolerance) {
    if (std::fabs(actual - expected) <= tolerance * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected;
}

TEST(FitData, ChecksCountAndYValuesAndEachModelsDomain) {
    EXPECT_EQ(CheckFitData(2, true)->text, "Mindestens 3 Meßwertpaaare !");
    EXPECT_EQ(CheckFitData(3, false)->text, "Keine Y-Werte vorhanden !");
    EXPECT_EQ(CheckFitData(2, false)->title, "Meßwert-Fehler");
    EXPECT_FALSE(CheckFitData(3, true));

    const Pairs zeroY{{1, 2, 3}, {1, 0, 2}};
    const Pairs negativeX{{-1, 2, 3}, {1, 2, 3}};
    EXPECT_EQ(CheckPositiveData(FitModel::Exponential, zeroY.Samples())->text,
              "Mind. ein y[i] <= 0, nicht zugelassen !");
    EXPECT_FALSE(CheckPositiveData(FitModel::Exponential, negativeX.Samples()));
    EXPECT_EQ(CheckPositiveData(FitModel::Power, zeroY.Samples())->text,
              "x[i] bzw. y[i] <= 0, nicht zugelassen !");
    EXPECT_EQ(CheckPositiveData(FitModel::Power, negativeX.Samples())->text,
              "x[i] bzw. y[i] <= 0, nicht zugelassen !");
    EXPECT_EQ(CheckPositiveData(FitModel::Logarithm, negativeX.Samples())->text,
              "Mind. ein x[i] <= 0, nicht zugelassen !");
    EXPECT_FALSE(CheckPositiveData(FitModel::Logarithm, zeroY.Samples()));

    // Only the pairs handed over count: the table passes rows 1..count.
    const std::vector<double> x{1, 2, 3, -5};
    const std::vector<double> y{1, 2, 3, -5};
    EXPECT_FALSE(CheckPositiveData(FitModel::Power, XYSamples{std::span(x).first(3), std::span(y).first(3)}));
}

// Reference (references/fit_references.py): exact rational least squares on the doubles
// 2.1, 3.9, 6.2, 7.8; r = 0.997828329754861 from the same sums.
TEST(LineFit, GivesSlopeInterceptAndFiguresOfTheReferenceData) {
    const Pairs data{{1, 2, 3, 4}, {2.1, 3.9, 6.2, 7.8}};
    FitCoefficients fit;
    ASSERT_TRUE(FitLine(data.Samples(), fit).Valid());
    EXPECT_TRUE(::rtx::testing::NearlyEqual(fit.a[0], 1.94, 1e-13));
    EXPECT_TRUE(::rtx::testing::NearlyEqual(fit.a[1], 0.15000000000000013, 1e-13));
    const LineFitFigures figures = LineFitStatistics(data.Samples(), fit);
    EXPECT_TRUE(RelativelyNear(figures.errors.sse, 0.08200000000000014, 1e-12));
    EXPECT_TRUE(RelativelyNear(*figures.errors.standardError, 2.02484567313166e-01, 1e-13));
    EXPECT_TRUE(RelativelyNear(*figures.correlation, 9.97828329754861e-01, 1e-13));

    const std::vector<std::string> lines = LineFitLines(fit, figures);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Ausgleichsgerade G(x) = ");
    EXPECT_EQ(lines[2], "  1.940000000x + 0.150000000");
    EXPECT_EQ(lines[4].substr(0, 29), "Summe der Fehlerquadrate = 8.");
    EXPECT_EQ(lines[4].substr(lines[4].size() - 4), "E-02");
    EXPECT_EQ(lines[6], "Standardabw. der Fehler  = 2.02484567313166E-01");
    EXPECT_EQ(lines[8], "Korrelationskoeffiz. r   = 9.97828329754861E-01");
    EXPECT_EQ(lines[9], " ");
}

TEST(LineFit, WritesTheSignOfTheInterceptOnlyWhenNotNegative) {
    struct Case {
        Pairs data;
        const char* line;
        const char* correlation;
    };
    const Case cases[] = {
        {{{1, 2, 3}, {1, 2, 3}}, "  1.000000000x + 0", "1.00000000000000E+00"},
        {{{1, 2, 3}, {3, 1, -1}}, "  -2.000000000x + 5.000000000", "-1.00000000000000E+00"},
        {{{1, 2, 3}, {-4, -5, -6}}, "  -1.000000000x -3.000000000", "-1.00000000000000E+00"},
    };
    for (const Case& c : cases) {
        FitCoefficients fit;
        ASSERT_TRUE(FitLine(c.data.Samples(), fit).Valid());
        const auto lines = LineFitLines(fit, LineFitStatistics(c.data.Samples(), fit));
        EXPECT_EQ(lines[2], c.line);
        EXPECT_EQ(lines[8], std::string("Korrelationskoeffiz. r   = ") + c.correlation);
    }
}

TEST(LineFit, RefusesEqualXAndLeavesUndefinedFiguresUnwritten) {
    FitCoefficients fit;
    fit.a[0] = 7.0;
    const Pairs sameX{{2, 2, 2}, {1, 2, 3}};
    const FitOutcome refused = FitLine(sameX.Samples(), fit);
    ASSERT_FALSE(refused.Valid());
    EXPECT_EQ(refused.refusal->text, "Approximation nicht möglich (alle X-Werte gleich)");
    EXPECT_EQ(refused.refusal->title, "Approximation abgebrochen");
    EXPECT_EQ(refused.refusal->icon, MessageIcon::Error);
    EXPECT_EQ(fit.a[0], 7.0);  // a refused fit keeps what was there

    // X values equal but for rounding would give a huge slope from raw sums.
    const Pairs tenths{{0.1, 0.1, 0.1}, {1, 2, 3}};
    EXPECT_FALSE(FitLine(tenths.Samples(), fit).Valid());

    const Pairs sameY{{1, 2, 3}, {4, 4, 4}};
    ASSERT_TRUE(FitLine(sameY.Samples(), fit).Valid());
    const auto lines = LineFitLines(fit, LineFitStatistics(sameY.Samples(), fit));
    EXPECT_EQ(lines[8], "Korrelationskoeffiz. r   = nicht definiert");

    const Pairs two{{1, 2}, {1, 3}};
    ASSERT_TRUE(FitLine(two.Samples(), fit).Valid());
    EXPECT_EQ(LineFitLines(fit, LineFitStatistics(two.Samples(), fit))[6],
              "Standardabw. der Fehler  = nicht definiert");

    const Pairs huge{{1.5e308, 1.6e308, 1.7e308}, {1, 2, 3}};
    const FitOutcome overflow = FitLine(huge.Samples(), fit);
    ASSERT_FALSE(overflow.Valid());
    EXPECT_EQ(overflow.refusal->text, "Approximation nicht möglich (Zahlenbereich überschritten)");
}

TEST(PolynomialFit, FitsExactQuadraticDataWithinRounding) {
    const Pairs data{{0, 1, 2, 3, 4}, {1, 2, 5, 10, 17}};
    FitCoefficients fit;
    fit.a.fill(9.0);
    ASSERT_TRUE(FitPolynomial(data.Samples(), 2, fit).Valid());
    EXPECT_NEAR(fit.a[0], 1.0, 1e-13);
    EXPECT_NEAR(fit.a[1], 0.0, 1e-13);
    EXPECT_NEAR(fit.a[2], 1.0, 1e-13);
    for (std::size_t k = 3; k < fit.a.size(); ++k) EXPECT_EQ(fit.a[k], 0.0);
    const FitErrors errors = PolynomialFitErrors(data.Samples(), 2, fit);
    EXPECT_LT(errors.sse, 1e-24);
    // N - d - 1 = 2 degrees of freedom.
    EXPECT_DOUBLE_EQ(*errors.standardError, std::sqrt(errors.sse / 2.0));

    const auto lines = PolynomialFitLines(2, fit, errors);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Ausgleichs-Funktion P(x) = ");
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[2].substr(0, 5), "  1.0");
    EXPECT_EQ(lines[2].substr(lines[2].size() - 3), "x^2");
    EXPECT_EQ(lines[3].back(), 'x');
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[6].substr(0, 27), "Summe der Fehlerquadrate = ");
    EXPECT_EQ(lines[8].substr(0, 27), "Standardabw. der Fehler  = ");
}

// Reference (references/fit_references.py): exact rational least squares (normal
// equations solved exactly) of y = 3/2 - 7/4 x + 5/8 x^2 - 3/32 x^3 +
// 1/256 x^4 - 1/4096 x^5 plus the noise ((37 i mod 11) - 5)/64 at X = 1..21.
TEST(PolynomialFit, MatchesExactLeastSquaresOnIllConditionedDegreeFive) {
    Pairs data;
    data.y = {
        0.269287109375,    -0.1484375,   -0.461669921875,   -0.75,       -1.602783203125,   -3.6328125,
        -6.989990234375,   -12.421875,   -20.787353515625,  -32.5703125, -49.112060546875,  -71.265625,
        -100.628173828125, -139.0546875, -188.171630859375, -250.4375,   -328.656494140625, -425.4921875,
        -544.528076171875, -689.78125,   -865.216064453125};
    for (int x = 1; x <= 21; ++x) data.x.push_back(x);
    const double expected[] = {1.5076224568774879,   -1.7681529758422467,   0.6329556055336675,
                               -0.09490552767049436, 0.0039724981426737214, -0.0002454397826669393};
    FitCoefficients fit;
    ASSERT_TRUE(FitPolynomial(data.Samples(), 5, fit).Valid());
    for (std::size_t k = 0; k < 6; ++k) EXPECT_TRUE(RelativelyNear(fit.a[k], expected[k], 1e-9)) << "x^" << k;
    const FitErrors errors = PolynomialFitErrors(data.Samples(), 5, fit);
    EXPECT_TRUE(RelativelyNear(errors.sse, 0.04473761290953628, 1e-6));
    EXPECT_TRUE(RelativelyNear(*errors.standardError, 0.054612338599463205, 1e-6));  // N - 6
}

// Reference (exact rational normal equations): the degree-5 least squares through
// X = 2000..2006. Multiplied out, its terms reach 1e15 and cancel: the curve
// and the error figures come from the centred form.
TEST(PolynomialFit, CurveAndErrorsStayExactForXFarFromZero) {
    const Pairs years{{2000, 2001, 2002, 2003, 2004, 2005, 2006}, {1, 3, 2, 5, 4, 7, 6}};
    FitCoefficients fit;
    ASSERT_TRUE(FitPolynomial(years.Samples(), 5, fit).Valid());
    EXPECT_TRUE(RelativelyNear(fit.a[5], -0.004166666666666667, 1e-9));
    EXPECT_TRUE(RelativelyNear(fit.a[0], 133543555456996.52, 1e-9));
    const FitErrors errors = PolynomialFitErrors(years.Samples(), 5, fit);
    EXPECT_TRUE(RelativelyNear(errors.sse, 189.0 / 44.0, 1e-9));
    for (const auto& [x, y] : {std::pair{2000.0, 1.0681818181818181},
                               {2000.5, 2.0584161931818183},
                               {2003.0, 3.6363636363636362}}) {
        EXPECT_NEAR(EvaluatePolynomial(fit, x), y, 1e-9) << x;
    }
}

TEST(PolynomialFit, RefusesTooFewDistinctXAndUndefinedDeviation) {
    FitCoefficients fit;
    const Pairs threeX{{1, 1, 2, 2, 3, 3}, {1, 2, 3, 4, 5, 6}};
    EXPECT_TRUE(FitPolynomial(threeX.Samples(), 2, fit).Valid());
    const FitOutcome cubic = FitPolynomial(threeX.Samples(), 3, fit);
    ASSERT_FALSE(cubic.Valid());
    EXPECT_EQ(cubic.refusal->text, "Approximation nicht möglich (zu wenige verschiedene X-Werte)");
    const Pairs sameX{{5, 5, 5, 5}, {1, 2, 3, 4}};
    EXPECT_EQ(FitPolynomial(sameX.Samples(), 2, fit).refusal->text,
              "Approximation nicht möglich (alle X-Werte gleich)");

    const Pairs four{{1, 2, 3, 4}, {1, 5, 2, 7}};
    ASSERT_TRUE(FitPolynomial(four.Samples(), 3, fit).Valid());
    const FitErrors errors = PolynomialFitErrors(four.Samples(), 3, fit);
    EXPECT_FALSE(errors.standardError);
    EXPECT_EQ(PolynomialFitLines(3, fit, errors).back(), "Standardabw. der Fehler  = nicht definiert");
}

// References (references/fit_references.py): the line through the transformed values in 50-digit
// decimal arithmetic (Python decimal: ln, exp, sqrt), on the doubles below.
TEST(ModelFit, MatchesHighPrecisionReferences) {
    struct Case {
        FitModel model;
        Pairs data;
        double a, b, sse, s;
    };
    const std::vector<double> x{0.5, 1.0, 2.0, 3.5, 5.0, 8.0};
    const Case cases[] = {
        {FitModel::Exponential,
         {x, {1.6, 2.9, 8.1, 40.0, 170.0, 3500.0}},
         1.0340430103840883,
         1.0205458169267283,
         17727.221329169377,
         66.57180583619724},
        {FitModel::Power,
         {x, {0.35, 1.1, 3.9, 12.5, 24.0, 65.0}},
         1.1702551348098476,
         1.8903236657494402,
         29.38446948239558,
         2.710372183040347},
        {FitModel::Logarithm,
         {x, {-1.2, 1.0, 3.1, 4.9, 6.2, 7.7}},
         0.975313491818898,
         3.2070550019113746,
         0.028284825027307194,
         0.08409046472000734},
        {FitModel::Rational,
         {{-2.0, -0.5, 0.25, 1.0, 4.0, 10.0}, {1.4, -2.1, 10.3, 4.1, 2.6, 2.2}},
         2.1108544600938965,
         2.047323943661972,
         0.12861220657276992,
         0.17931272024926864},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ModelFitTitle(c.model));
        FitCoefficients fit;
        fit.a[2] = 42.0;
        ASSERT_TRUE(FitModelCurve(c.model, c.data.Samples(), fit).Valid());
        EXPECT_TRUE(RelativelyNear(fit.a[0], c.a, 1e-12));
        EXPECT_TRUE(RelativelyNear(fit.a[1], c.b, 1e-12));
        EXPECT_EQ(fit.a[2], 42.0);
        const FitErrors errors = ModelFitErrors(c.model, c.data.Samples(), fit);
        EXPECT_TRUE(RelativelyNear(errors.sse, c.sse, 1e-10));
        EXPECT_TRUE(RelativelyNear(*errors.standardError, c.s, 1e-10));
    }
}

TEST(ModelFit, WritesTitleAndCurveLineOfEachModel) {
    FitCoefficients fit;
    fit.a[0] = 2.5;
    fit.a[1] = -0.5;
    const FitErrors errors{0.25, 0.5};
    struct Case {
        FitModel model;
        const char* title;
        const char* curve;
    };
    const Case cases[] = {
        {FitModel::Exponential, "Approximation A(X) = a * e^(b*x)", "  2.500000000 * e^(-0.500000000*x)"},
        {FitModel::Power, "Approximation A(X) = a * x^b", "  2.500000000 * x^-0.500000000"},
        {FitModel::Logarithm, "Approximation A(X) = a + b * ln(x)", "  2.500000000-0.500000000 * ln(x)"},
        {FitModel::Rational, "Rationale Approximation R(X) = a + b*1/x", "  2.500000000-0.500000000 * 1/x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModelFitTitle(c.model), c.title);
        const std::vector<std::string> expected{c.curve, " ",
                                                "Summe der Fehlerquadrate = 2.50000000000000E-01", " ",
                                                "Standardabw. der Fehler  = 5.00000000000000E-01"};
        EXPECT_EQ(ModelFitLines(c.model, fit, errors), expected);
    }
    fit.a[1] = 0.5;
    EXPECT_EQ(ModelFitLines(FitModel::Logarithm, fit, errors)[0], "  2.500000000 + 0.500000000 * ln(x)");
}

TEST(ModelFit, RefusesValuesItCannotTransform) {
    FitCoefficients fit;
    const Pairs zeroY{{1, 2, 3}, {1, 0, 2}};
    const FitOutcome exponential = FitModelCurve(FitModel::Exponential, zeroY.Samples(), fit);
    ASSERT_FALSE(exponential.Valid());
    EXPECT_EQ(exponential.refusal->text, "x[i]<=0 bzw. y[i] <=0 gefunden !");
    EXPECT_EQ(exponential.refusal->title, "Approximation abgebrochen");
    const Pairs zeroX{{0, 2, 3}, {1, 1, 2}};
    EXPECT_EQ(FitModelCurve(FitModel::Logarithm, zeroX.Samples(), fit).refusal->text,
              "x[i]<=0 bzw. y[i] <=0 gefunden !");
    const FitOutcome rational = FitModelCurve(FitModel::Rational, zeroX.Samples(), fit);
    EXPECT_EQ(rational.refusal->text, "x[i]=0 gefunden, nicht erlaubt !");
    EXPECT_EQ(rational.refusal->title, "Meßwert-Fehler");
    const Pairs sameX{{3, 3, 3}, {1, 2, 4}};
    EXPECT_EQ(FitModelCurve(FitModel::Power, sameX.Samples(), fit).refusal->text,
              "Approximation nicht möglich (alle X-Werte gleich)");
    // a = e^c beyond the number range: c = ln y extrapolated from x = 100 to 0.
    const Pairs steep{{100, 101, 102}, {1e300, 1.0, 1e-300}};
    const FitOutcome beyond = FitModelCurve(FitModel::Exponential, steep.Samples(), fit);
    ASSERT_FALSE(beyond.Valid());
    EXPECT_EQ(beyond.refusal->text, "Approximation nicht möglich (Zahlenbereich überschritten)");
}

TEST(FitCurve, RunsEachGraphTypesFitAndEvaluatesItsCurve) {
    // Each type on exact data of its own curve gives that curve back.
    struct Case {
        int type;
        double (*curve)(double);
    };
    const Case cases[] = {
        {2, [](double x) { return 1 + 2 * x - 0.5 * x * x; }},
        {3, [](double x) { return 1 - x + 0.25 * x * x * x; }},
        {4, [](double x) { return 2 + 0.1 * std::pow(x, 4); }},
        {5, [](double x) { return -1 + x - 0.01 * std::pow(x, 5); }},
        {6, [](double x) { return 3 * x - 2; }},
        {9, [](double x) { return 2 * std::exp(0.3 * x); }},
        {10, [](double x) { return 1.5 * std::pow(x, 1.2); }},
        {11, [](double x) { return 1 + 2 * std::log(x); }},
        {12, [](double x) { return 4 - 3 / x; }},
    };
    for (const Case& c : cases) {
        Pairs data;
        for (int x = 1; x <= 7; ++x) {
            data.x.push_back(x);
            data.y.push_back(c.curve(x));
        }
        FitCoefficients fit;
        const auto outcome = RunGraphTypeFit(c.type, data.Samples(), fit);
        ASSERT_TRUE(outcome && outcome->Valid()) << c.type;
        EXPECT_TRUE(GraphTypeHasFit(c.type));
        const auto value = FitCurveValue(c.type, fit, 2.5);
        ASSERT_TRUE(value) << c.type;
        EXPECT_TRUE(::rtx::testing::NearlyEqual(*value, c.curve(2.5), 1e-9)) << c.type;
    }
    for (int type : {0, 1, 7, 8, 13}) {
        FitCoefficients fit;
        EXPECT_FALSE(GraphTypeHasFit(type));
        EXPECT_FALSE(RunGraphTypeFit(type, Pairs{{1, 2, 3}, {1, 2, 3}}.Samples(), fit)) << type;
        EXPECT_FALSE(FitCurveValue(type, fit, 2.0)) << type;
    }
    FitCoefficients line;
    line.a[0] = 2.0;
    line.a[1] = 1.0;
    EXPECT_EQ(*FitCurveValue(6, line, 3.0), 7.0);  // the line: a0 is the slope
    EXPECT_EQ(*FitCurveValue(2, line, 3.0), 5.0);  // the polynomial: a0 is the constant
}

TEST(FitCurve, LeavesOutWhatCannotBeComputed) {
    FitCoefficients fit;
    fit.a[0] = 1.0;
    fit.a[1] = 2.0;
    EXPECT_TRUE(FitCurveValue(9, fit, 99.9));
    EXPECT_FALSE(FitCurveValue(9, fit, 100.0));  // b*x >= 200
    EXPECT_FALSE(FitCurveValue(11, fit, 0.0));
    EXPECT_FALSE(FitCurveValue(11, fit, -1.0));
    EXPECT_FALSE(FitCurveValue(12, fit, 0.0));
    EXPECT_TRUE(FitCurveValue(12, fit, -1.0));
    fit.a[1] = 0.5;
    EXPECT_FALSE(FitCurveValue(10, fit, -4.0));  // a real power of a negative
    fit.a[5] = 1e300;
    EXPECT_FALSE(FitCurveValue(5, fit, 1e10));
}

TEST(FitCurve, RefreshRunsTheFitOncePerDataChangeAndReturnsItsRefusal) {
    bool computed = false;
    bool valid = true;
    const PlotFitFlags flags{computed, valid};
    FitCoefficients fit;
    const Pairs zeroY{{1, 2, 3}, {1, 0, 2}};
    const auto refusal = RefreshGraphTypeFit(9, zeroY.Samples(), true, flags, fit);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "x[i]<=0 bzw. y[i] <=0 gefunden !");
    EXPECT_TRUE(computed);
    EXPECT_FALSE(valid);
    EXPECT_FALSE(RefreshGraphTypeFit(9, zeroY.Samples(), true, flags, fit));  // cached: said once

    computed = false;
    const Pairs good{{1, 2, 3}, {1, 2, 4}};
    EXPECT_FALSE(RefreshGraphTypeFit(9, good.Samples(), true, flags, fit));
    EXPECT_TRUE(valid);

    const Pairs two{{1, 2}, {1, 2}};
    computed = false;
    EXPECT_FALSE(RefreshGraphTypeFit(6, two.Samples(), true, flags, fit));  // the line: silently
    EXPECT_FALSE(valid);
    computed = false;
    EXPECT_EQ(RefreshGraphTypeFit(12, two.Samples(), true, flags, fit)->text, "Mindestens 3 Meßwertpaaare !");
    computed = false;
    EXPECT_EQ(RefreshGraphTypeFit(12, good.Samples(), false, flags, fit)->text, "Keine Y-Werte vorhanden !");
    computed = false;
    EXPECT_EQ(RefreshGraphTypeFit(5, good.Samples(), true, flags, fit)->text,
              "Approximation nicht möglich (zu wenige verschiedene X-Werte)");
    EXPECT_FALSE(valid);

    computed = false;
    valid = true;
    EXPECT_FALSE(RefreshGraphTypeFit(8, good.Samples(), true, flags, fit));  // the spline fits nothing
    EXPECT_FALSE(computed);
    EXPECT_TRUE(valid);
}

}  // namespace
}  // namespace rtx
