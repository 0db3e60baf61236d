#pragma once
// Ionic strength of a salt solution and the activity coefficients of its
// ions after Debye and Hückel (water, 0 to 100 degrees Celsius).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ph/ph_message.h"
#include "ph/salt_formula.h"

namespace rtx {

// I = 1/2 (nK c zK^2 + nA c zA^2).
double IonicStrength(const SaltDescription& salt, double c);

// Box of command 110: "I =   0.3000 mol/l", caption "Ionenstärke von " + formula.
PhMessage IonicStrengthMessage(const SaltDescription& salt, std::string_view formula, double c);

// A(T) and B(T) of water, T in degrees Celsius.
double DebyeHueckelA(double celsius);
double DebyeHueckelB(double celsius);

// Nothing for a temperature from 0 to 100; otherwise the range box.
std::optional<PhMessage> TemperatureCheck(double celsius);

struct ActivityCoefficients {
    double cation = 1.0;  // A(+), charge product zK zK
    double anion = 1.0;   // A(-), zA zA
    double mean = 1.0;    // A(+/-), zK zA
};

// The limiting law up to c = 0.001 mol/l, the extended law above it up to
// 0.1 mol/l; nothing above 0.1 mol/l.
std::optional<ActivityCoefficients> ActivityCoefficientsOf(const SaltDescription& salt, double c,
                                                           double celsius);

// Workpad lines 0 to 12 of command 142, or the "not computable" box when a
// value is not finite.
std::optional<std::vector<std::string>> ActivityLines(const SaltDescription& salt, std::string_view formula,
                                                      double c, double celsius);

}  // namespace rtx
