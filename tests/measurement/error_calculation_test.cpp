#include "measurement/error_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/double_compare.h"
#include "text/text_routines.h"

namespace rtx {
namespace {

MeasurementTable XTable(const std::vector<double>& values) {
    MeasurementTable table;
    for (std::size_t i = 0; i < values.size(); ++i) table.x[i + 1] = values[i];
    table.count = static_cast<std::int16_t>(values.size());
    return table;
}

using Lines = std::vector<std::string>;

TEST(MeanRangeMedian, WritesMeanRangeAndMedianLines) {
    const std::optional<StatisticsLines> result = MeanRangeMedian(XTable({1, 2, 3, 4}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->title, "Arithmetisches Mittel / Spannweite / Median");
    EXPECT_EQ(result->lines,
              (Lines{"Arithmetisches Mittel = 2.500000000", " ", "Spannweite R          = 3.000000000", " ",
                     "Median M              = 2.500000000"}));
}

TEST(MeanRangeMedian, TakesTheMedianFromASortedCopy) {
    const MeasurementTable table = XTable({5, 1, 3});
    const std::optional<StatisticsLines> result = MeanRangeMedian(table);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines[4], "Median M              = 3.000000000");
    EXPECT_EQ(table.x[1], 5.0);
    EXPECT_EQ(table.x[2], 1.0);
    EXPECT_FALSE(MeanRangeMedian(XTable({})));
}

TEST(StandardDeviation, IsTheSampleDeviationAndZeroForOneValue) {
    EXPECT_DOUBLE_NEAR(StandardDeviation(XTable({1, 2, 3, 4})), 1.2909944487358056);
    EXPECT_EQ(StandardDeviationText(XTable({1, 2, 3, 4})), "Standardabweichung = 1.290994449");
    EXPECT_EQ(StandardDeviationText(XTable({7})), "Standardabweichung = 0");
}

TEST(StandardDeviation, StaysFiniteForValuesNearTheEndOfTheNumberRange) {
    const std::optional<StatisticsLines> mean = MeanRangeMedian(XTable({1e308, 1e308, 1e308}));
    ASSERT_TRUE(mean);
    EXPECT_EQ(mean->lines[0], "Arithmetisches Mittel = " + FormatNumber(1e308));
    EXPECT_DOUBLE_NEAR(StandardDeviation(XTable({1e308, -1e308})), 1.4142135623730951e308);
    EXPECT_DOUBLE_NEAR(StandardDeviation(XTable({1e200, 2e200, 3e200, 4e200})), 1.2909944487358056e200);
}

// Figures that leave the number range read "nicht berechenbar", never "INF";
// the median of two large values is their midpoint all the same.
TEST(ErrorCalculation, FiguresBeyondTheNumberRangeAreNotComputable) {
    const std::optional<StatisticsLines> mean = MeanRangeMedian(XTable({1e308, -1e308, 1.5e308, 1.5e308}));
    ASSERT_TRUE(mean);
    EXPECT_EQ(mean->lines[2], "Spannweite R          = nicht berechenbar");
    EXPECT_EQ(mean->lines[4], "Median M              = " + FormatNumber(1.25e308));
    const MeasurementTable wide = XTable({1.7e308, -1.7e308});
    EXPECT_EQ(StandardDeviationText(wide), "Standardabweichung = nicht berechenbar");
    EXPECT_EQ(VarianceAndVariation(XTable({1e200, 3e200})).lines[0], "Varianz = nicht berechenbar");
    EXPECT_EQ(VarianceAndVariation(XTable({1e300, -1e300, 3e-10})).lines[2],
              "Variationskoeffizient = nicht berechenbar");
    const std::optional<StatisticsLines> error = MeanError(XTable({1e308, -1e308}), 99);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->lines[3], "+/- Fehler = nicht berechenbar");
}

TEST(VarianceAndVariation, WritesVarianceAndCoefficient) {
    const StatisticsLines result = VarianceAndVariation(XTable({1, 2, 3, 4}));
    EXPECT_EQ(result.title, "Varianz / Variationskoeffizient");
    EXPECT_EQ(result.lines, (Lines{"Varianz = 1.666666667", " ", "Variationskoeffizient = 51.639777949"}));
}

TEST(VarianceAndVariation, NamesWhyTheCoefficientIsNotDefined) {
    EXPECT_EQ(VarianceAndVariation(XTable({7})).lines,
              (Lines{"Varianz = 0", " ", "Variationskoeffizient nicht definiert (weniger als 2 Werte)"}));
    EXPECT_EQ(
        VarianceAndVariation(XTable({-1, 1})).lines,
        (Lines{"Varianz = 2.000000000", " ", "Variationskoeffizient nicht definiert (Mittelwert = 0)"}));
}

TEST(MeanError, UsesTheTwoSidedStudentQuantileWithNMinusOneDegrees) {
    const MeasurementTable table = XTable({1, 2, 3, 4});
    struct Case {
        int percent;
        const char* level;
        const char* error;
    };
    // t(0.95; 3) = 2.353363435, t(0.975; 3) = 3.182446305, t(0.995; 3) = 5.840909310
    const Case cases[] = {
        {90, "Vertrauensintervall P =  90 %", "+/- Fehler = 1.519089565"},
        {95, "Vertrauensintervall P =  95 %", "+/- Fehler = 2.054260257"},
        {99, "Vertrauensintervall P =  99 %", "+/- Fehler = 3.770290747"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const std::optional<StatisticsLines> result = MeanError(table, c.percent);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->title, "Mittlerer Fehler des Mittelwerts");
        EXPECT_EQ(result->lines, (Lines{c.level, " ", "Mittelwert = 2.500000000", c.error}));
    }
    EXPECT_FALSE(MeanError(XTable({3}), 95));
}

}  // namespace
}  // namespace rtx
