#pragma once
// A typed salt formula split into its cation and anion for the ionic
// strength: "Al2(SO4)3" is 2 cations and 3 SO4 anions. The anion's charge
// comes from the anion table, the cation's from electroneutrality.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ph/ph_message.h"

namespace rtx {

struct SaltDescription {
    std::int16_t cationCount = 1;  // nK
    std::string anion;
    std::int16_t anionCount = 1;  // nA
    int anionCharge = 0;          // zA, a magnitude
    int cationCharge = 0;         // zK, 1 to 8, or 0 when none balances the anions
};

// The charge magnitude of an anion formula, or nothing when the anion table
// does not know it.
using AnionChargeLookup = std::function<std::optional<int>(std::string_view)>;

enum class SaltSplit { Empty };  // an empty formula ends the command silently

// The description, or the error box the command ends with ("Unbekanntes
// Anion !", " Anzahl zu groß ! ", "Anion ist dem System unbekannt !"). Blanks
// are removed and the water of crystallisation from "*" on cut off.
std::variant<SaltDescription, PhMessage, SaltSplit> SplitSaltFormula(std::string_view formula,
                                                                     const AnionChargeLookup& anionCharge);

}  // namespace rtx
