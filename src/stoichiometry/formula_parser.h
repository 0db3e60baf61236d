#pragma once
// The formula parser: a formula text such as Ca3(PO4)2 or CuSO4*5H2O becomes
// atom counts per element slot. One level of brackets, one water-of-crystallisation
// part after "*", symbols of a capital and at most one small letter, decimal counts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/element_table.h"
#include "stoichiometry/state_code.h"

namespace rtx {

struct AtomCounts {
    std::array<std::int16_t, kElementSlots + 1> count{};  // index = slot
};

// One piece of the split formula: kind 'N' plain part, 'K' bracket group,
// 'W' water-of-crystallisation part; start is its position in the formula.
struct FormulaSegment {
    std::string text;
    char kind = 'N';
    int start = 0;
    int multiplier = 1;
};

struct FormulaState {
    AtomCounts atomCounts;
    std::vector<FormulaSegment> segments;  // the segments of the last parse; the first empty text ends them
    StateCode stateCode = 0;
};

// Sets stateCode (0, 1, 2, 3, 4, 6, 7, 8 or 14) and, on success, atomCounts.
// After a failure the counts hold what was added so far and must not be used.
void ParseFormula(FormulaState& formula, const ElementTable& elements, std::string_view text);

// The sum of count x mass over all slots, added in extended precision.
double MolarMass(const AtomCounts& counts, const ElementTable& elements);

}  // namespace rtx
