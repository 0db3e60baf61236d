#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/function_parser.h"
#include "numerics/romberg_integration.h"
#include "numerics/simpson_integration.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

double Simpson(const std::vector<double>& x, const std::vector<double>& y) {
    return SimpsonIntegral(XYSamples{x, y});
}

TEST(SimpsonIntegration, AddsTheTrailingTrapezoidForAnOddNumberOfIntervals) {
    EXPECT_DOUBLE_EQ(Simpson({1, 2, 3, 4}, {1, 2, 3, 4}), 7.5);
    EXPECT_DOUBLE_EQ(Simpson({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}), 12.0);
    EXPECT_DOUBLE_EQ(Simpson({0, 2}, {1, 3}), 4.0);
    EXPECT_EQ(Simpson({1}, {5}), 0.0);
}

// A quadratic is integrated exactly by each pair whatever the widths:
// y = 3x^2 - 2x + 1 over 0..3 is 21 (x^3 - x^2 + x), over 0..3.5 34.125.
TEST(SimpsonIntegration, IntegratesAQuadraticExactlyOnUnequalSpacing) {
    const auto quadratic = [](double x) { return 3 * x * x - 2 * x + 1; };
    std::vector<double> x{0, 0.5, 2, 2.25, 3};
    std::vector<double> y;
    for (double v : x) y.push_back(quadratic(v));
    EXPECT_TRUE(::rtx::testing::NearlyEqual(Simpson(x, y), 21.0, 1e-14));
    // The equal-spacing formula over the same points is plainly off.
    const double h = (x.back() - x.front()) / 4;
    const double equalSpacing = h / 3 * (y[0] + 4 * (y[1] + y[3]) + 2 * y[2] + y[4]);
    EXPECT_GT(std::fabs(equalSpacing - 21.0), 1.0);

    // One more point: the last interval by its trapezoid.
    x.push_back(3.5);
    y.push_back(quadratic(3.5));
    EXPECT_TRUE(::rtx::testing::NearlyEqual(Simpson(x, y), 21.0 + 0.5 * (y[4] + y[5]) / 2, 1e-14));
}

TEST(SimpsonIntegration, EqualSpacingGivesTheClassicSumAndZeroWidthsStayFinite) {
    for (int n : {3, 4, 11, 500}) {
        std::vector<double> x;
        std::vector<double> y;
        for (int i = 0; i < n; ++i) {
            x.push_back(0.1 * i);
            y.push_back(std::sin(0.1 * i) + 2.0);
        }
        const int k = n % 2 == 1 ? n : n - 1;
        const double h = (x[static_cast<std::size_t>(k - 1)] - x[0]) / (k - 1);
        double sum = y[0] + y[static_cast<std::size_t>(k - 1)];
        for (int i = 1; i < k - 1; ++i) sum += (i % 2 == 1 ? 4 : 2) * y[static_cast<std::size_t>(i)];
        double classic = h / 3 * sum;
        if (k < n)
            classic += (x[static_cast<std::size_t>(n - 1)] - x[static_cast<std::size_t>(k - 1)]) *
                       (y[static_cast<std::size_t>(k - 1)] + y[static_cast<std::size_t>(n - 1)]) / 2;
        EXPECT_TRUE(::rtx::testing::NearlyEqual(Simpson(x, y), classic, 1e-12)) << n;
    }
    EXPECT_DOUBLE_EQ(Simpson({1, 1, 2}, {5, 1, 3}), 2.0);
    EXPECT_DOUBLE_EQ(Simpson({1, 2, 2}, {1, 3, 7}), 2.0);
}

TEST(SimpsonIntegration, WritesItsLines) {
    const std::vector<std::string> lines{"Zusammengesetzte Simpsonsche Regel", " ", "Integral = 7.500000000"};
    EXPECT_EQ(SimpsonLines(7.5), lines);
    EXPECT_EQ(SimpsonLines(HUGE_VAL)[2], "Integral = nicht berechenbar");
}

RombergResult Romberg(std::string text, double a, double b, double eps = 1e-5) {
    FunctionParser parser;
    EXPECT_TRUE(parser.CompileExpression(text)) << text;
    return RombergIntegral(parser, a, b, eps);
}

// References (references/newton_romberg_references.py): the same table scheme in Python floats, eps 1e-5,
// stopping in row 5 each (the exact integrals are 9, e - 1 = 1.718281828459045 and pi/4 =
// 0.7853981633974483).
TEST(RombergIntegration, ReachesTheReferenceValues) {
    struct Case {
        const char* text;
        double a, b, expected;
    };
    const Case cases[] = {
        {"X^2", 0, 3, 9.0},
        {"EXP(X)", 0, 1, 1.718281828459078},
        {"REZ(1+X^2)", 0, 1, 0.7853981663194293},
    };
    for (const Case& c : cases) {
        const RombergResult result = Romberg(c.text, c.a, c.b);
        ASSERT_TRUE(result.valid) << c.text;
        EXPECT_TRUE(::rtx::testing::NearlyEqual(result.area, c.expected, 1e-14)) << c.text;
        EXPECT_GE(result.rows, 5) << c.text;
    }
    const RombergResult square = Romberg("X^2", 0, 3);
    const NumericMessage message = RombergMessage(square);
    EXPECT_EQ(message.text, "Fläche = 9.000000000");
    EXPECT_EQ(message.title, "Romberg-Integration");
    EXPECT_EQ(message.icon, MessageIcon::None);
}

TEST(RombergIntegration, StopsAfterSixteenRowsAndOnFailedEvaluations) {
    const RombergResult odd = Romberg("SIN(X)", -1, 1);
    EXPECT_TRUE(odd.valid);
    EXPECT_LE(odd.rows, kRombergMaxRows);
    EXPECT_NEAR(odd.area, 0.0, 1e-15);

    const RombergResult pole = Romberg("LOG(X)", 0, 1);
    EXPECT_FALSE(pole.valid);
    EXPECT_EQ(pole.rows, 1);
    const NumericMessage message = RombergMessage(pole);
    EXPECT_EQ(message.text, "Funktionswert nicht erlaubt !");
    EXPECT_EQ(message.title, "Romberg-Fehler");
    EXPECT_EQ(message.icon, MessageIcon::Error);

    // The end points are fine, the middle is not.
    const RombergResult middle = Romberg("REZ(X)", -1, 1);
    EXPECT_FALSE(middle.valid);
    EXPECT_EQ(middle.rows, 2);
}

}  // namespace
}  // namespace rtx
