#include "ph/electrolysis.h"

#include <cmath>
#include <string>

#include "text/text_routines.h"

namespace rtx {

double ElectrolysisMilligrams(double molarMass, double amperes, double seconds, double electrons) {
    return molarMass * amperes * seconds / (electrons * kFaraday) * 1000;
}

PhMessage ElectrolysisMessage(double molarMass, double amperes, double seconds, double electrons) {
    const double mg = ElectrolysisMilligrams(molarMass, amperes, seconds, electrons);
    if (!std::isfinite(mg)) return NotComputableMessage();
    std::string number = Format("%14.6f", mg);
    RemoveBlanks(number);
    return {PhLine("Berechnete Masse = " + number + " mg"), "Masse aus elektrochem. Reaktion",
            MessageIcon::None};
}

}  // namespace rtx
