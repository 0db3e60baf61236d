#pragma once
// The ion tables of the formula commands: anions with name root and charge,
// known molecules with their names, and the usual positive charges of the
// elements. The pH window's ionic-strength commands use the anion lookup too.

#include <cstdint>
#include <string_view>

#include "stoichiometry/element_table.h"

namespace rtx {

inline constexpr int kAnionCount = 69;
inline constexpr int kCompoundCount = 41;

struct AnionEntry {
    std::string_view formula;  // at most 5 characters
    std::string_view name;     // lower-case root, the second part of a salt name
    std::int16_t charge;       // negative
};

struct CompoundEntry {
    std::string_view formula;
    std::string_view name;
};

// Anion number n (1..69); nullptr outside.
const AnionEntry* AnionByNumber(int n);

// The anion whose formula equals the text exactly (case counts); nullptr
// when there is none.
const AnionEntry* LookupAnion(std::string_view formula);

// The known molecule with exactly this formula; nullptr when there is none.
const CompoundEntry* LookupCompound(std::string_view formula);

// The usual charges of element z as digits in increasing order ("23" for
// iron); empty when the element forms no cation of the table.
std::string_view CationValences(int z);

// The salt-name marker of a cation charge 1..8 ("-(III)-"); empty outside.
std::string_view ChargeMarker(int charge);

// The slot of a one- or two-character symbol (a one-letter symbol may be
// given with or without its blank). Only whole symbols match, so "eN" is not
// neon, and an empty text is no symbol at all; 0 when nothing matches.
int FindSymbolSlot(const ElementTable& elements, std::string_view symbol);

}  // namespace rtx
