#include "stoichiometry/formula_macro.h"

#include <cmath>

#include "stoichiometry/conversion_text.h"

namespace rtx {

namespace {
constexpr std::size_t kMassFieldChars = 19;  // what the dialog reads back from a mass field
}

MacroSet MacrosOf(const ElementTable& elements, const MacroNames& names) {
    MacroSet macros;
    macros.names = names;
    for (int i = 0; i < kMacroCount; ++i) {
        macros.masses[static_cast<std::size_t>(i)] = ElementMass(elements, kFirstMacroSlot + i);
    }
    return macros;
}

void ApplyMacros(const MacroSet& macros, ElementTable& elements, MacroNames& names) {
    names = macros.names;
    for (int i = 0; i < kMacroCount; ++i) {
        const double mass = macros.masses[static_cast<std::size_t>(i)];
        SetElementMass(elements, kFirstMacroSlot + i, std::isfinite(mass) ? mass : 0.0);
    }
}

std::string MacroMassText(double mass) {
    if (!(mass > 0.0)) return "";
    return FieldNumber(kMassFieldChars, "%12.5f", mass);
}

}  // namespace rtx
