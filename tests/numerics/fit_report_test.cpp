#include "numerics/fit_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace rtx {
namespace {

struct Pairs {
    std::vector<double> x;
    std::vector<double> y;
    XYSamples Samples() const { return XYSamples{x, y}; }
};

TEST(FitReport, RunsTheChecksInTheCommandsOrderWithTheirEffectOnFitValid) {
    const Pairs two{{1, 2}, {1, -1}};
    const Pairs negative{{1, 2, 3}, {1, -1, 2}};
    const Pairs zeroX{{0, 2, 3}, {1, 1, 2}};
    const Pairs sameX{{2, 2, 2}, {1, 2, 3}};
    struct Case {
        const char* name;
        FitReport report;
        const char* refusal;
        std::optional<bool> fitValid;
    };
    FitCoefficients fit;
    const Case cases[] = {
        {"line, too few", ReportLineFit(two.Samples(), true, fit), "Mindestens 3 Meßwertpaaare !", false},
        {"line, no Y", ReportLineFit(negative.Samples(), false, fit), "Keine Y-Werte vorhanden !", false},
        {"line, equal X", ReportLineFit(sameX.Samples(), true, fit),
         "Approximation nicht möglich (alle X-Werte gleich)", false},
        {"polynomial, too few", ReportPolynomialFit(two.Samples(), true, 2, fit),
         "Mindestens 3 Meßwertpaaare !", std::nullopt},
        {"polynomial, too few distinct X", ReportPolynomialFit(negative.Samples(), true, 3, fit),
         "Approximation nicht möglich (zu wenige verschiedene X-Werte)", false},
        // The sign check comes first and leaves fitValid alone.
        {"exponential, signs before count", ReportModelFit(two.Samples(), true, FitModel::Exponential, fit),
         "Mind. ein y[i] <= 0, nicht zugelassen !", std::nullopt},
        {"power, count", ReportModelFit(Pairs{{1, 2}, {1, 2}}.Samples(), true, FitModel::Power, fit),
         "Mindestens 3 Meßwertpaaare !", false},
        {"logarithm, signs", ReportModelFit(zeroX.Samples(), true, FitModel::Logarithm, fit),
         "Mind. ein x[i] <= 0, nicht zugelassen !", std::nullopt},
        {"rational, count before x = 0",
         ReportModelFit(Pairs{{0, 1}, {1, 2}}.Samples(), true, FitModel::Rational, fit),
         "Mindestens 3 Meßwertpaaare !", false},
        {"rational, x = 0", ReportModelFit(zeroX.Samples(), true, FitModel::Rational, fit),
         "x[i]=0 gefunden, nicht erlaubt !", false},
        {"simpson, no Y", ReportSimpsonIntegral(negative.Samples(), false), "Keine Y-Werte vorhanden !",
         std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.report.refusal) << c.name;
        EXPECT_EQ(c.report.refusal->text, c.refusal) << c.name;
        EXPECT_EQ(c.report.refusal->icon, MessageIcon::Error) << c.name;
        EXPECT_EQ(c.report.fitValid, c.fitValid) << c.name;
        EXPECT_TRUE(c.report.lines.empty()) << c.name;
    }
}

TEST(FitReport, GivesTitleLinesAndTheLinesSharedValues) {
    const Pairs data{{1, 2, 3, 4}, {2.1, 3.9, 6.2, 7.8}};
    FitCoefficients fit;
    const FitReport line = ReportLineFit(data.Samples(), true, fit);
    EXPECT_FALSE(line.refusal);
    EXPECT_EQ(line.fitValid, true);
    EXPECT_EQ(line.title, "Lineare Regession");
    EXPECT_EQ(line.lines.size(), 10u);
    EXPECT_NEAR(*line.firstValue, 0.202484567313166, 1e-14);
    EXPECT_NEAR(*line.secondValue, 0.997828329754861, 1e-14);

    const FitReport polynomial = ReportPolynomialFit(data.Samples(), true, 2, fit);
    EXPECT_EQ(polynomial.title, "Ausgleichspolynom-Bestimmung");
    EXPECT_EQ(polynomial.fitValid, true);
    EXPECT_EQ(polynomial.lines.size(), 9u);

    const FitReport power = ReportModelFit(data.Samples(), true, FitModel::Power, fit);
    EXPECT_EQ(power.title, "Approximation A(X) = a * x^b");
    EXPECT_EQ(power.lines.size(), 5u);

    const FitReport simpson = ReportSimpsonIntegral(data.Samples(), true);
    EXPECT_EQ(simpson.title, "Numerische Integration");
    EXPECT_FALSE(simpson.fitValid);
    EXPECT_EQ(simpson.lines.back().substr(0, 11), "Integral = ");
}

}  // namespace
}  // namespace rtx
