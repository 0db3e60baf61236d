#pragma once
// Nitrogen by the Kjeldahl method: the ammonia of a sample is caught in a
// known amount of hydrochloric acid, whose excess is titrated back with
// sodium hydroxide.

#include <string>

namespace rtx {

inline constexpr const char* kKjeldahlCaption = "Stickstoffgehalt nach Kjeldahl";

struct KjeldahlInput {
    double sampleMilligrams = 0.0;
    double acidConcentration = 0.0;  // mol/l
    double acidMillilitres = 0.0;
    double baseConcentration = 0.0;  // mol/l
    double baseMillilitres = 0.0;
};

// N% = (V1 x c1 - V2 x c2) x 14.0067 / w x 100.
double KjeldahlNitrogenPercent(const KjeldahlInput& input);

// "Ergebnis = 28.01340 %".
std::string KjeldahlResultLine(double nitrogenPercent);

}  // namespace rtx
