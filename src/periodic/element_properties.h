#pragma once
// What the periodic table knows about each element beyond symbol and mass:
// the German name, melting and boiling point, density and electronegativity
// (kept as the texts that are shown, "-" where no value is known), and the
// group code of each element.

#include <string>
#include <string_view>

namespace rtx {

inline constexpr int kTableElements = 105;  // atomic numbers 1..105
inline constexpr std::string_view kUnknownProperty = "-";

struct ElementPropertyTexts {
    std::string_view name;
    std::string_view meltingPoint;  // degrees Celsius
    std::string_view boilingPoint;  // degrees Celsius
    std::string_view density;       // g/cm^3, gases g/l
    std::string_view electronegativity;
};

// The properties of element z; nullptr outside 1..105.
const ElementPropertyTexts* ElementProperties(int z);

// ": " and the name of element z; only ": " outside 1..105.
std::string ElementName(int z);

// Two characters per element, element z at 2(z-1): a digit and "H" (main
// group) or "N" (sub group), or "La" and "Ac"; the text ends with one blank.
extern const std::string_view kGroupCodes;

// The two-character group code of element z; empty outside 1..105.
std::string_view GroupCode(int z);

}  // namespace rtx
