#pragma once
// The element slots every chemistry command works with: two-character symbols
// and atomic masses. Slots 1 to 105 are the elements by atomic number, slot 106
// is "J" (a second symbol for iodine), 107 to 116 are the formula macros Za to Zj.

#include <array>
#include <string>

namespace rtx {

inline constexpr int kElementSlots = 116;    // slots 1..116
inline constexpr int kFirstMacroSlot = 107;  // Za..Zj = 107..116
inline constexpr int kFirstChangeableSlot = 106;

struct ElementTable {
    std::string symbols;                             // two characters per slot, set by LoadElementSymbols
    std::array<double, kElementSlots + 1> masses{};  // index = slot, [0] unused
};

// Start-up: copies the symbol string in.
void LoadElementSymbols(ElementTable& elements);
// Start-up: the masses of all slots, the macro slots at 0; the symbols stay untouched.
void InitElementTable(ElementTable& elements);

// 0 for a slot outside 1..116.
double ElementMass(const ElementTable& elements, int slot);
// Only slots 106..116 change; other slot numbers are ignored.
void SetElementMass(ElementTable& elements, int slot, double mass);
// The two characters of the slot, the second may be ' '; empty for a slot outside 1..116.
std::string ElementSymbol(const ElementTable& elements, int slot);
// The slot whose symbol is capital + small (small ' ' for a one-letter symbol); 0 = unknown.
int FindElementSlot(const ElementTable& elements, char capital, char small);

}  // namespace rtx
