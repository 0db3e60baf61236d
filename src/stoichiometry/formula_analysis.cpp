#include "stoichiometry/formula_analysis.h"

#include <cstddef>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr float kPercent = 100.0f;  // percent, single precision as in the original formulas

std::string ElementLine(const ElementTable& elements, int slot, double elementMass, double molarMass,
                        double usedAmount) {
    const double share = elementMass / molarMass;
    return " " + ElementSymbol(elements, slot) + " =    " + ResultNumber("%12.5f", share * usedAmount) +
           "  " + ResultNumber("%9.5f", share * kPercent) + " %";
}

}  // namespace

std::string MolarMassLine(std::string_view formula, double molarMass) {
    return " Molmasse " + std::string(formula) + " = " + FieldNumber(kResultNumberChars, "%12.5f", molarMass);
}

double UsedAmount(double amount, double purityPercent) { return amount * purityPercent / kPercent; }

std::vector<std::string> CompositionLines(const AtomCounts& counts, const ElementTable& elements,
                                          std::string_view formula, double molarMass, double usedAmount) {
    std::vector<std::string> lines = {
        " Elementanteile von " + std::string(formula),
        " Eingesetzte Menge (r.S.) = " + FieldNumber(kResultNumberChars, "%12.5f", usedAmount),
        " ",
        " Element      Menge      %-Anteil ",
    };
    for (int slot = 1; slot <= kElementSlots; ++slot) {
        if (counts.count[slot] == 0) continue;
        const double elementMass = ElementMass(elements, slot) * counts.count[slot];
        lines.push_back(ElementLine(elements, slot, elementMass, molarMass, usedAmount));
    }
    return lines;
}

std::string MassToAmountText(double amount, double molarMass) {
    return FormatWithin(kMessageTextChars, "Anzahl Mol = %12.5f", amount / molarMass);
}

std::string AmountToMassText(double mol, double molarMass) {
    return FormatWithin(kMessageTextChars, "Menge = %12.5f", mol * molarMass);
}

}  // namespace rtx
