#pragma once
// The mass deposited or dissolved by an electrolysis current (Faraday).

#include "ph/ph_message.h"

namespace rtx {

inline constexpr double kFaraday = 96485.31;  // C/mol

// m = M I t / (n F), in mg.
double ElectrolysisMilligrams(double molarMass, double amperes, double seconds, double electrons);

// "Berechnete Masse = 335.391989 mg", caption "Masse aus elektrochem. Reaktion".
PhMessage ElectrolysisMessage(double molarMass, double amperes, double seconds, double electrons);

}  // namespace rtx
