#pragma once
// The fixed values of the thermochemical calculations. ln 10 is the full
// double, so that K = 10^lgK holds to the last digit.

#include <cmath>

namespace rtx {

inline constexpr double kGasConstantR = 8.31451;         // J/(K mol)
inline constexpr double kFaradayConstantF = 96485.31;    // C/mol
inline constexpr double kReferenceTemperature = 298.15;  // K
inline const double kLn10 = std::log(10.0);
inline const double kGasConstantLn10 = kGasConstantR * kLn10;

// Every temperature field of the thermochemical commands takes only
// absolute temperatures above zero.
inline bool TemperatureAccepted(double kelvin) { return kelvin > 0.0; }
}  // namespace rtx
