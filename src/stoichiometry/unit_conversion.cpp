#include "stoichiometry/unit_conversion.h"

#include "stoichiometry/conversion_text.h"

namespace rtx {

namespace {

// Single-precision constants of the converter; all of them are exact in double.
constexpr double kEighteen = 18.0f;
constexpr double kTen = 10.0f;
constexpr double kThirtyTwo = 32.0f;
constexpr double kJoulePerCalorie = 4.184;
constexpr double kInchPerMetre = 39.37;
constexpr double kPoundsPerKilogram = 2.2046226;
constexpr double kDegreesPerRadian = 57.29578;
constexpr double kMetrePerInch = 0.0254;

}  // namespace

double ConvertUnit(std::optional<UnitConversion> conversion, double x) {
    if (!conversion) return 0.0;
    switch (*conversion) {
        case UnitConversion::CelsiusToFahrenheit:
            return x * kEighteen / kTen + kThirtyTwo;
        case UnitConversion::CaloriesToJoule:
            return x * kJoulePerCalorie;
        case UnitConversion::MetreToInch:
            return x * kInchPerMetre;
        case UnitConversion::KilogramToPounds:
            return x * kPoundsPerKilogram;
        case UnitConversion::DegreeToRadian:
            return x / kDegreesPerRadian;
        case UnitConversion::FahrenheitToCelsius:
            return (x - kThirtyTwo) * kTen / kEighteen;
        case UnitConversion::JouleToCalories:
            return x / kJoulePerCalorie;
        case UnitConversion::InchToMetre:
            return x * kMetrePerInch;
        case UnitConversion::PoundsToKilogram:
            return x / kPoundsPerKilogram;
        case UnitConversion::RadianToDegree:
            return x * kDegreesPerRadian;
    }
    return 0.0;
}

std::string UnitResultText(double result) { return FieldNumber(kMessageTextChars, "%15.7f", result); }

}  // namespace rtx
