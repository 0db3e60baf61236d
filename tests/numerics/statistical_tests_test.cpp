#include "numerics/statistical_tests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/fit_data.h"
#include "support/double_compare.h"
#include "text/text_routines.h"

namespace rtx {
namespace {

using Series = std::vector<double>;

const Series kA = {10.1, 10.3, 10.2, 10.4, 10.0};
const Series kB = {10.5, 10.6, 10.4, 10.7, 10.5};
const Series kC = {4.2, 4.5, 3.9, 4.8, 4.4, 4.1};
const Series kD = {3.8, 4.0, 3.6, 4.1};
const Series kE = {10.3, 10.2, 10.5, 10.1, 10.4};
const Series kG1 = {5.1, 4.2, 6.3, 5.5};
const Series kG2 = {5.0, 6.1, 4.4, 5.9, 4.8};
const Series kG3 = {5.6, 4.3, 5.2};

// The number that follows the label on a workpad line.
double NumberAfter(const std::string& line, const std::string& label) {
    EXPECT_EQ(line.substr(0, label.size()), label);
    return ParseNumber(std::string_view(line).substr(label.size())).value;
}

void ExpectRefused(const StatisticsReport& report, const std::string& text, const std::string& title) {
    ASSERT_TRUE(report.refusal.has_value());
    EXPECT_EQ(report.refusal->text, text);
    EXPECT_EQ(report.refusal->title, title);
    EXPECT_EQ(report.refusal->icon, MessageIcon::Error);
    EXPECT_TRUE(report.lines.empty());
}

TEST(QTest, DetectsTheFarValueAgainstTheTable) {
    const StatisticsReport report = QTest(Series{1.0, 1.1, 1.2, 2.0}, 4, Confidence::P90);
    ASSERT_FALSE(report.refusal);
    EXPECT_EQ(report.title, "Q-Test (Ausreißer-Test n <= 10)");
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Q-Wert   = 0.80", "Q(P=90%) = 0.68", " ",
                                                      "Q > Q(P) Ausreißer nachgewiesen"}));
}

TEST(QTest, TakesTheNeighbourOnTheSideOfTheRest) {
    struct Case {
        Series x;
        double number;
        const char* q;
    };
    const Case cases[] = {
        {{5, 1, 2, 3}, 1, "Q-Wert   = 0.50"},    // the largest: neighbour 3
        {{5, 1, 2, 3}, 2.9, "Q-Wert   = 0.25"},  // the smallest (number truncated): neighbour 2
        {{1, 2, 2}, 3, "Q-Wert   = 0.00"},       // a value that occurs twice is no outlier
        {{1, 1, 2}, 1, "Q-Wert   = 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        const StatisticsReport report = QTest(c.x, c.number, Confidence::P95);
        ASSERT_FALSE(report.refusal);
        EXPECT_EQ(report.lines[0], c.q);
    }
    const StatisticsReport kept = QTest(Series{5, 1, 2, 3}, 2, Confidence::P99);
    EXPECT_EQ(kept.lines[1], "Q(P=99%) = 0.89");
    EXPECT_EQ(kept.lines[3], "Q <= Q(P) Ausreißer nicht nachgewiesen");
}

TEST(QTest, RefusesCountsNumbersAndAZeroRange) {
    EXPECT_FALSE(CheckQTestCount(3));
    EXPECT_FALSE(CheckQTestCount(10));
    for (std::size_t count : {0u, 2u, 11u}) {
        ASSERT_TRUE(CheckQTestCount(count));
        EXPECT_EQ(CheckQTestCount(count)->text, "Q-Test erlaubt nur 3 bis 10 X-Werte !");
        EXPECT_EQ(CheckQTestCount(count)->title, "Q-Test-Fehler");
    }
    for (double number : {0.0, 0.9, 5.0, -1.0, 1e300, std::nan("")}) {
        SCOPED_TRACE(number);
        ExpectRefused(QTest(Series{1, 2, 3, 4}, number, Confidence::P90),
                      "Diese X-Wert-Nummer gibt es nicht !", "Q-Test-Fehler");
    }
    ExpectRefused(QTest(Series{2, 2, 2}, 1, Confidence::P90), "Spannweite = 0, Test nicht möglich !",
                  "Statistik-Fehler");
}

TEST(OutlierTest, ComparesWithFourStandardDeviationsOfTheRest) {
    const Series x = {10.1, 10.3, 10.2, 10.4, 10.0, 10.3, 10.2, 10.1, 10.3, 10.2, 12.5};
    const StatisticsReport far = OutlierTest(x, 11);
    ASSERT_FALSE(far.refusal);
    EXPECT_EQ(far.title, "Ausreißer-Test n > 10)");
    // R: mean(x[-11]) = 10.21, sd(x[-11]) = 0.119721899973787
    EXPECT_EQ(far.lines,
              (std::vector<std::string>{"Zu prüfender X-Wert = 12.50", " ",
                                        "Mittelwert ohne X-Wert   = 10.21", "Standardabw. ohne X-Wert = 0.12",
                                        " ", "|Mittelwert-x| > 4 * Standardabw.", "Ausreißer nachgewiesen"}));
    const StatisticsReport near = OutlierTest(x, 1);
    EXPECT_EQ(near.lines[5], "|Mittelwert-x| <= 4 * Standardabw.");
    EXPECT_EQ(near.lines[6], "Ausreißer nicht nachgewiesen");

    ASSERT_TRUE(CheckOutlierTestCount(10));
    EXPECT_EQ(CheckOutlierTestCount(10)->text, "Mind. 10 X-Werte benötigt !");
    EXPECT_EQ(CheckOutlierTestCount(10)->title, "Meßwert-Fehler");
    EXPECT_FALSE(CheckOutlierTestCount(11));
    for (double number : {0.0, 12.0}) {
        ExpectRefused(OutlierTest(x, number), "Nummer außerhalb der Meßreihe !", "Statistik-Fehler");
    }
}

TEST(TTest, UsesThePooledVarianceAndTheTwoSidedQuantile) {
    const StatisticsReport report = TTest(kA, kB, Confidence::P95);
    ASSERT_FALSE(report.refusal);
    EXPECT_EQ(report.title, "t-Test für Mittelwerte");
    EXPECT_EQ(report.lines, (std::vector<std::string>{"t-Wert   = 3.90", "t(P=95%) = 2.31"}));
    EXPECT_EQ(TTest(kC, kD, Confidence::P99).lines[1], "t(P=99%) = 3.36");
}

TEST(FTest, TakesTheLargerVarianceOverTheSmallerWithTheExactQuantile) {
    const StatisticsReport equal = FTest(kA, Series{20.1, 20.3, 20.2, 20.4, 20.0}, Confidence::P95);
    ASSERT_FALSE(equal.refusal);
    EXPECT_EQ(equal.title, "F-Test für Varianzen");
    EXPECT_EQ(equal.lines, (std::vector<std::string>{"F-Wert =    1.00", "F(P=95%) = 9.60",
                                                     "f <= f(P) Nullhypothese annehmen"}));
    // The degrees follow the larger variance: F(0.975; 5, 3) either way round.
    EXPECT_EQ(FTest(kD, kC, Confidence::P95).lines[1], "F(P=95%) = 14.88");
    EXPECT_EQ(FTest(kC, kD, Confidence::P95).lines[1], "F(P=95%) = 14.88");
    // Far apart: F(0.95; 4, 4) = 6.39 at 90 %.
    const StatisticsReport apart = FTest(kA, Series{1, 3, 2, 4, 0}, Confidence::P90);
    EXPECT_EQ(apart.lines[0], "F-Wert =  100.00");
    EXPECT_EQ(apart.lines[1], "F(P=90%) = 6.39");
    EXPECT_EQ(apart.lines[2], "f > f(P) Nullhypothese ablehnen");
}

TEST(BartlettTest, ComparesChiSquareWithTheTable) {
    EXPECT_NEAR(BartlettStatistic(std::vector<Series>{kA, kB}).chiSquare, 0.4202, 5e-5);
    const StatisticsReport report = BartlettTest(std::vector<Series>{kA, kB}, BartlettConfidence::P950);
    ASSERT_FALSE(report.refusal);
    EXPECT_EQ(report.title, "Bartlett-Test");
    ASSERT_EQ(report.lines.size(), 6u);
    EXPECT_EQ(report.lines[0], "(Vergleich mehrerer Standardabweichungen)");
    EXPECT_NEAR(NumberAfter(report.lines[2], "Chi^2-Verteilung  : "), 0.4202, 5e-5);
    EXPECT_EQ(report.lines[3], "Chi^2 (P=95.0%)   : 3.841000000");
    EXPECT_EQ(report.lines[5], "Kein signifik. Unterschied der Standardabw.");

    // Eleven series: the first ten are the set, tested with f = 9.
    const std::vector<Series> eleven(11, kA);
    EXPECT_EQ(BartlettTest(eleven, BartlettConfidence::P950).lines[3], "Chi^2 (P=95.0%)   : 16.919000000");
    EXPECT_EQ(AnalysisOfVariance(eleven, Confidence::P95).lines[1], "   - Freiheitsgrade : 9");

    const StatisticsReport same = BartlettTest(std::vector<Series>{kA, kA}, BartlettConfidence::P999);
    EXPECT_EQ(same.lines[2], "Chi^2-Verteilung  : 0");
    EXPECT_EQ(same.lines[3], "Chi^2 (P=99.9%)   : 10.828000000");
    EXPECT_EQ(same.lines[5], "Kein signifik. Unterschied der Standardabw.");

    const StatisticsReport differ =
        BartlettTest(std::vector<Series>{kC, kD, {1.2, 5.3, 0.4, 9.9, 4.1}}, BartlettConfidence::P975);
    EXPECT_EQ(differ.lines[3], "Chi^2 (P=97.5%)   : 7.378000000");
    EXPECT_EQ(differ.lines[5], "Signifikanter Unterschied der Standardabw.");
}

TEST(BartlettTest, CorrectsAValueJustAboveTheCriticalOne) {
    // Variances 2.5 and 8.6 times that: chi-square 3.942, within 5 % above 3.841.
    const double spread = std::sqrt(8.6);
    Series wide;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) wide.push_back(3.0 + (v - 3.0) * spread);
    const StatisticsReport report =
        BartlettTest(std::vector<Series>{{1, 2, 3, 4, 5}, wide}, BartlettConfidence::P950);
    ASSERT_EQ(report.lines.size(), 10u);
    EXPECT_NEAR(NumberAfter(report.lines[2], "Chi^2-Verteilung  : "), 3.94187853, 1e-6);
    EXPECT_EQ(report.lines[5], "Chi^2 geringfügig > Chi^2(P,f) deshalb ");
    EXPECT_EQ(report.lines[6], "folgende Korrektur von Chi^2");
    // R: bartlett.test(list(1:5, 3 + (1:5 - 3) * sqrt(8.6)))$statistic
    EXPECT_NEAR(NumberAfter(report.lines[7], "Chi^2-Verteilung  : "), 3.50389202690926, 1e-6);
    EXPECT_EQ(report.lines[8], " ");
    EXPECT_EQ(report.lines[9], "Kein signifik. Unterschied der Standardabw.");
}

TEST(AnalysisOfVariance, ReportsBothVariabilitiesAndTheUpperTail) {
    const StatisticsReport report = AnalysisOfVariance(std::vector<Series>{kA, kB, kE}, Confidence::P95);
    ASSERT_FALSE(report.refusal);
    EXPECT_EQ(report.title, "Einfache Varianzanalyse");
    ASSERT_EQ(report.lines.size(), 13u);
    EXPECT_EQ(report.lines[0], "1. Variabilität zwischen den Meßreihen");
    EXPECT_EQ(report.lines[1], "   - Freiheitsgrade : 2");
    EXPECT_EQ(report.lines[4], "2. Variabilität innerhalb der Meßreihen");
    EXPECT_EQ(report.lines[5], "   - Freiheitsgrade : 12");
    EXPECT_EQ(report.lines[8], "Gesamt-Freiheitsgrade : 14");
    EXPECT_NEAR(NumberAfter(report.lines[9], "Gesamtsumme Abweichungsquadrate : "), 0.557333333, 1e-8);
    EXPECT_EQ(report.lines[10], "F-Wert =    7.27");
    EXPECT_EQ(report.lines[11], "F(P=95%) = 3.89");
    EXPECT_EQ(report.lines[12], "f > f(p) Nullhypothese ablehnen");

    // Less variation between the series than within: F stays below 1.
    const StatisticsReport small = AnalysisOfVariance(std::vector<Series>{kG1, kG2, kG3}, Confidence::P99);
    EXPECT_EQ(small.lines[10], "F-Wert =    0.10");
    EXPECT_EQ(small.lines[11], "F(P=99%) = 8.02");
    EXPECT_EQ(small.lines[12], "f <= f(p) Nullhypothese annehmen");
}

// The statistics and decisions against R on two data sets per test.
TEST(StatisticalTests, AgreeWithR) {
    struct Reference {
        const char* call;
        double expected;
        double actual;
        double tolerance;
    };
    // Lines print t and F with two decimals, the other figures with nine;
    // Bartlett's statistic takes ln(10) to seven digits.
    constexpr double kTwoDecimals = 5e-3, kNineDecimals = 5e-9, kBartlett = 1e-7;
    const auto line = [](const StatisticsReport& report, std::size_t index, const char* label) {
        return NumberAfter(report.lines.at(index), label);
    };
    const StatisticsReport t1 = TTest(kA, kB, Confidence::P95), t2 = TTest(kC, kD, Confidence::P95);
    const StatisticsReport f1 = FTest(kA, kB, Confidence::P95), f2 = FTest(kD, kC, Confidence::P95);
    const StatisticsReport a1 = AnalysisOfVariance(std::vector<Series>{kA, kB, kE}, Confidence::P95);
    const StatisticsReport a2 = AnalysisOfVariance(std::vector<Series>{kG1, kG2, kG3}, Confidence::P95);
    const StatisticsReport r1 =
        CorrelationCoefficient(Series{1, 2, 3, 4, 5}, Series{2.1, 3.9, 6.2, 7.8, 10.1}, true);
    const StatisticsReport r2 = CorrelationCoefficient(Series{0.5, 1.5, 2.0, 3.5, 4.0, 6.0},
                                                       Series{9.0, 7.5, 8.1, 4.0, 5.2, 1.1}, true);
    const BartlettFigures b1 = BartlettStatistic(std::vector<Series>{kA, kB});
    const BartlettFigures b2 = BartlettStatistic(std::vector<Series>{kG1, kG2, kG3});
    const Reference references[] = {
        {"t.test(a, b, var.equal = TRUE)$statistic", 3.90006747579955, line(t1, 0, "t-Wert   = "),
         kTwoDecimals},
        {"qt(0.975, 8)", 2.30600413520417, line(t1, 1, "t(P=95%) = "), kTwoDecimals},
        {"t.test(c, d, var.equal = TRUE)$statistic", 2.3897281243395, line(t2, 0, "t-Wert   = "),
         kTwoDecimals},
        {"var.test(a, b)$statistic", 1.92307692307694, line(f1, 0, "F-Wert = "), kTwoDecimals},
        {"qf(0.975, 4, 4)", 9.60452988472286, line(f1, 1, "F(P=95%) = "), kTwoDecimals},
        {"1 / var.test(d, c)$statistic", 1 / 0.483606557377049, line(f2, 0, "F-Wert = "), kTwoDecimals},
        {"qf(0.975, 5, 3)", 14.884822920642, line(f2, 1, "F(P=95%) = "), kTwoDecimals},
        {"summary(aov(v ~ g))  # a, b, e: Sum Sq g", 0.305333333333333,
         line(a1, 2, "   - Summe Abweichungsquadrate : "), kNineDecimals},
        {"summary(aov(v ~ g))  # a, b, e: Mean Sq Residuals", 0.021,
         line(a1, 7, "   - Durchschnittsquadrate : "), kNineDecimals},
        {"summary(aov(v ~ g))  # a, b, e: F value", 0.152666666666667 / 0.021, line(a1, 10, "F-Wert = "),
         kTwoDecimals},
        {"qf(0.95, 2, 12)", 3.88529383465239, line(a1, 11, "F(P=95%) = "), kTwoDecimals},
        {"summary(aov(v ~ g))  # g1, g2, g3: Sum Sq g", 0.11383333333333,
         line(a2, 2, "   - Summe Abweichungsquadrate : "), kNineDecimals},
        {"summary(aov(v ~ g))  # g1, g2, g3: Sum Sq Residuals", 5.30616666666666,
         line(a2, 6, "   - Summe Abweichungsquadrate : "), kNineDecimals},
        {"summary(aov(v ~ g))  # g1, g2, g3: F value", 0.09654, line(a2, 10, "F-Wert = "), kTwoDecimals},
        {"qf(0.95, 2, 9)", 4.25649472909375, line(a2, 11, "F(P=95%) = "), kTwoDecimals},
        {"cor(1:5, c(2.1, 3.9, 6.2, 7.8, 10.1))", 0.998651755568965, line(r1, 2, "r = "), kNineDecimals},
        {"cor(c(0.5, 1.5, 2, 3.5, 4, 6), c(9, 7.5, 8.1, 4, 5.2, 1.1))", -0.96465000023909,
         line(r2, 2, "r = "), kNineDecimals},
        {"bartlett.test(list(a, b))$statistic", 0.373520981344519, b1.chiSquare / b1.correction, kBartlett},
        {"bartlett.test(list(g1, g2, g3))$statistic", 0.173889658419701, b2.chiSquare / b2.correction,
         kBartlett},
    };
    for (const Reference& reference : references) {
        SCOPED_TRACE(reference.call);
        EXPECT_NEAR(reference.actual, reference.expected, reference.tolerance);
    }
    // The decisions at 95 %: R's p-values 0.54 (F, a and b), 0.58 (F, c and d),
    // 0.0085 and 0.91 (aov), 0.54 (Bartlett, a and b).
    EXPECT_EQ(f1.lines[2], "f <= f(P) Nullhypothese annehmen");
    EXPECT_EQ(f2.lines[2], "f <= f(P) Nullhypothese annehmen");
    EXPECT_EQ(a1.lines[12], "f > f(p) Nullhypothese ablehnen");
    EXPECT_EQ(a2.lines[12], "f <= f(p) Nullhypothese annehmen");
    EXPECT_EQ(BartlettTest(std::vector<Series>{kA, kB}, BartlettConfidence::P950).lines.back(),
              "Kein signifik. Unterschied der Standardabw.");
    // bartlett.test(list(c, d, c(1.2, 5.3, 0.4, 9.9, 4.1)))$p.value = 2.6e-06
    EXPECT_EQ(BartlettTest(std::vector<Series>{kC, kD, {1.2, 5.3, 0.4, 9.9, 4.1}}, BartlettConfidence::P999)
                  .lines.back(),
              "Signifikanter Unterschied der Standardabw.");
}

TEST(CorrelationCoefficient, WritesItsLinesAfterTheDataCheck) {
    const StatisticsReport report = CorrelationCoefficient(Series{1, 2, 3}, Series{2, 4, 6}, true);
    ASSERT_FALSE(report.refusal);
    EXPECT_EQ(report.title, "Korrelations-Koeffizient");
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Bravais-Pearson-Korrelationskoeffizient :", " ",
                                                      "r = 1.000000000"}));
    EXPECT_EQ(CorrelationCoefficient(Series{1, 2, 3}, Series{2, 4, 6}, false).refusal->text,
              CheckFitData(3, false)->text);
    EXPECT_EQ(CorrelationCoefficient(Series{1, 2}, Series{2, 4}, true).refusal->text,
              CheckFitData(2, true)->text);
}

TEST(DetectionLimit, ScalesTheBlanksDeviationBySensitivity) {
    const Series blanks = {0.02, 0.03, 0.01, 0.02, 0.04, 0.03};
    const StatisticsReport report = DetectionLimit(blanks, 3.7, 0.5);
    ASSERT_FALSE(report.refusal);
    EXPECT_EQ(report.title, "Nachweisgrenze bestimmen");
    ASSERT_EQ(report.lines.size(), 7u);
    EXPECT_NEAR(NumberAfter(report.lines[0], "Mittelwert der Blindwerte   = "), 0.025, 1e-12);
    // R: sd(c(0.02, 0.03, 0.01, 0.02, 0.04, 0.03)) = 0.0104880884817015
    EXPECT_NEAR(NumberAfter(report.lines[1], "Standardabw. der Blindwerte = "), 0.0104880884817015, 1e-9);
    EXPECT_EQ(report.lines[2], " ");
    EXPECT_EQ(report.lines[3], "Anzahl Parallelbestimmungen np =  3");
    EXPECT_EQ(report.lines[4], "(Hinweis Anzahl Blindwerte >> np)");
    EXPECT_EQ(report.lines[5], " ");
    // 3 * sd / (sqrt(3) * 0.5) with the truncated np
    EXPECT_NEAR(NumberAfter(report.lines[6], "Nachweisgrenze : "), 0.0363318042491699, 1e-9);
}

TEST(StatisticalTests, RefuseDegenerateInput) {
    struct Case {
        const char* name;
        StatisticsReport report;
        const char* text;
    };
    const Series constant = {2, 2, 2};
    const Case cases[] = {
        {"t one value", TTest(Series{1}, kA, Confidence::P95), "Mindestens 2 Werte pro Meßreihe nötig !"},
        {"t no variance", TTest(constant, Series{3, 3}, Confidence::P95),
         "Varianz = 0, Test nicht möglich !"},
        {"F one value", FTest(kA, Series{1}, Confidence::P95), "Mindestens 2 Werte pro Meßreihe nötig !"},
        {"F no variance", FTest(kA, constant, Confidence::P95), "Varianz = 0, Test nicht möglich !"},
        {"Bartlett one series", BartlettTest(std::vector<Series>{kA}, BartlettConfidence::P950),
         "Mindestens 2 Meßreihen nötig !"},
        {"Bartlett one value", BartlettTest(std::vector<Series>{kA, {1}}, BartlettConfidence::P950),
         "Mindestens 2 Werte pro Meßreihe nötig !"},
        {"Bartlett no variance", BartlettTest(std::vector<Series>{kA, constant}, BartlettConfidence::P950),
         "Varianz = 0, Test nicht möglich !"},
        {"ANOVA no series", AnalysisOfVariance(std::vector<Series>{}, Confidence::P95),
         "Mindestens 2 Meßreihen nötig !"},
        {"ANOVA one value", AnalysisOfVariance(std::vector<Series>{kA, {1}}, Confidence::P95),
         "Mindestens 2 Werte pro Meßreihe nötig !"},
        {"ANOVA no variance within",
         AnalysisOfVariance(std::vector<Series>{constant, {3, 3}}, Confidence::P95),
         "Varianz = 0, Test nicht möglich !"},
        {"correlation constant X", CorrelationCoefficient(constant, Series{1, 2, 3}, true),
         "Varianz = 0, Test nicht möglich !"},
        {"blank values one value", DetectionLimit(Series{0.1}, 3, 1),
         "Mindestens 2 Werte pro Meßreihe nötig !"},
        {"np below 1", DetectionLimit(kA, 0.9, 1), "Kalibrierdaten ungeeignet !"},
        {"np negative", DetectionLimit(kA, -2, 1), "Kalibrierdaten ungeeignet !"},
        {"b zero", DetectionLimit(kA, 3, 0), "Kalibrierdaten ungeeignet !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.report, c.text, "Statistik-Fehler");
    }
    EXPECT_FALSE(CheckBlankValues(2));
}

// Values the readers take, but whose squares overflow: no test may decide
// on an infinite or undefined statistic.
TEST(StatisticalTests, RefuseValuesBeyondTheNumberRange) {
    struct Case {
        const char* name;
        StatisticsReport report;
    };
    const Series huge = {1e200, 3e200, 2e200};
    const Series hugeToo = {5e200, 4e200, 7e200};
    const Series spread = {-1.5e308, 1.5e308, 0, 1};
    Series elevenHuge(11, 1e200);
    elevenHuge[3] = 9e200;
    const Case cases[] = {
        {"Q-test range", QTest(spread, 1, Confidence::P90)},
        {"outlier test", OutlierTest(elevenHuge, 1)},
        {"t-test", TTest(huge, hugeToo, Confidence::P95)},
        {"F-test", FTest(huge, hugeToo, Confidence::P95)},
        {"Bartlett", BartlettTest(std::vector<Series>{huge, hugeToo}, BartlettConfidence::P950)},
        {"analysis of variance", AnalysisOfVariance(std::vector<Series>{huge, hugeToo}, Confidence::P95)},
        {"correlation", CorrelationCoefficient(huge, hugeToo, true)},
        {"detection limit", DetectionLimit(huge, 3, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.report, "Zahlenbereich überschritten, Test nicht möglich !", "Statistik-Fehler");
    }
}

}  // namespace
}  // namespace rtx
