#include "stoichiometry/kjeldahl.h"

#include "stoichiometry/conversion_text.h"

namespace rtx {

namespace {
constexpr double kNitrogenMass = 14.0067;
constexpr float kPercent = 100.0f;
}  // namespace

double KjeldahlNitrogenPercent(const KjeldahlInput& input) {
    const double millimoles =
        input.acidMillilitres * input.acidConcentration - input.baseMillilitres * input.baseConcentration;
    return millimoles * kNitrogenMass / input.sampleMilligrams * kPercent;
}

std::string KjeldahlResultLine(double nitrogenPercent) {
    return "Ergebnis = " + FieldNumber(kResultNumberChars, "%12.5f", nitrogenPercent) + " %";
}

}  // namespace rtx
