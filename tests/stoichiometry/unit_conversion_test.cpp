#include "stoichiometry/unit_conversion.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"

namespace rtx {
namespace {

struct ConversionCase {
    const char* name;
    std::optional<UnitConversion> conversion;
    double x;
    double result;
    const char* shown;
};

TEST(UnitConversion, ConvertsEachPairAndShowsSevenDecimals) {
    const ConversionCase cases[] = {
        {"boiling water to Fahrenheit", UnitConversion::CelsiusToFahrenheit, 100.0, 212.0, "212.0000000"},
        {"and back to Celsius", UnitConversion::FahrenheitToCelsius, 212.0, 100.0, "100.0000000"},
        {"freezing point", UnitConversion::FahrenheitToCelsius, 32.0, 0.0, "0.0000000"},
        {"calories", UnitConversion::CaloriesToJoule, 10.0, 41.84, "41.8400000"},
        {"joule", UnitConversion::JouleToCalories, 4.184, 1.0, "1.0000000"},
        {"metre", UnitConversion::MetreToInch, 2.0, 78.74, "78.7400000"},
        {"inch", UnitConversion::InchToMetre, 100.0, 2.54, "2.5400000"},
        {"kilogram", UnitConversion::KilogramToPounds, 1.0, 2.2046226, "2.2046226"},
        {"pounds", UnitConversion::PoundsToKilogram, 2.2046226, 1.0, "1.0000000"},
        {"degrees", UnitConversion::DegreeToRadian, 180.0, 180.0 / 57.29578, "3.1415926"},
        {"radian", UnitConversion::RadianToDegree, 1.0, 57.29578, "57.2957800"},
        {"negative Celsius", UnitConversion::CelsiusToFahrenheit, -40.0, -40.0, "-40.0000000"},
        {"no button set gives 0", std::nullopt, 100.0, 0.0, "0.0000000"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double result = ConvertUnit(c.conversion, c.x);
        EXPECT_DOUBLE_NEAR(result, c.result);
        EXPECT_EQ(UnitResultText(result), c.shown);
    }
}

TEST(UnitConversion, HugeResultsStayWithinTheTextBuffer) {
    EXPECT_EQ(UnitResultText(ConvertUnit(UnitConversion::KilogramToPounds, 1e300)), "2.2046226E+300");
}

}  // namespace
}  // namespace rtx
