#include "ph/electrolysis.h"

#include <cmath>
#include <string>

#include "stoichiometry/conversion_text.h"

namespace rtx {

double ElectrolysisMilligrams(double molarMass, double amperes, double seconds, double electrons) {
    return molarMass * amperes * seconds / (electrons * kFaraday) * 1000;
}

PhMessage ElectrolysisMessage(double molarMass, double amperes, double seconds, double electrons) {
    const double mg = ElectrolysisMilligrams(molarMass, amperes, seconds, electrons);
    if (!std::isfinite(mg)) return NotComputableMessage();
    // A mass too long for the line is written in exponent form rather than cut.
    return {PhLine("Berechnete Masse = " + FieldNumber(kResultNumberChars, "%14.6f", mg) + " mg"),
            "Masse aus elektrochem. Reaktion", MessageIcon::None};
}

}  // namespace rtx
