#pragma once
// The ten conversions of the unit converter, numbered as its radio buttons.

#include <optional>
#include <string>

namespace rtx {

enum class UnitConversion {
    CelsiusToFahrenheit = 103,
    CaloriesToJoule,
    MetreToInch,
    KilogramToPounds,
    DegreeToRadian,
    FahrenheitToCelsius,
    JouleToCalories,
    InchToMetre,
    PoundsToKilogram,
    RadianToDegree,
};
inline constexpr int kFirstUnitConversion = 103;
inline constexpr int kLastUnitConversion = 112;

// x converted; with no conversion chosen the result is 0.
double ConvertUnit(std::optional<UnitConversion> conversion, double x);

// The result as the output field shows it: "%15.7f" without blanks.
std::string UnitResultText(double result);

}  // namespace rtx
