#pragma once
// The formula macros Za to Zj: element slots 107 to 116 with a user-given
// molar mass, and a name beside each.

#include <array>
#include <string>

#include "stoichiometry/element_table.h"
#include "stoichiometry/macro_file.h"

namespace rtx {

using MacroNames = std::array<std::string, kMacroCount>;

MacroSet MacrosOf(const ElementTable& elements, const MacroNames& names);

// Sets the names and the masses of the macro slots. A mass that is not a
// finite number (from a damaged file, or typed as 1e999) counts as 0.
void ApplyMacros(const MacroSet& macros, ElementTable& elements, MacroNames& names);

// The mass as the macro dialog's field shows it: "%12.5f" without blanks,
// empty for a mass of 0 or less; never longer than the field takes back.
std::string MacroMassText(double mass);

}  // namespace rtx
