#include "stoichiometry/element_table.h"

#include <string_view>

namespace rtx {

namespace {

constexpr std::string_view kElementSymbols =
    "H HeLiBeB C N O F NeNaMgAlSiP S ClArK CaScTiV CrMnFeCoNiCuZnGaGeAsSeBrKrRbSrY "
    "ZrNbMoTcRuRhPdAgCdInSnSbTeI "
    "XeCsBaLaCePrNdPmSmEuGdTbDyHoErTmYbLuHfTaW ReOsIrPtAuHgTlPbBiPoAtRnFrRaAcThPaU "
    "NpPuAmCmBkCfEsFmMdNoLwKuHaJ ZaZbZcZdZeZfZgZhZiZj";
static_assert(kElementSymbols.size() == 2 * kElementSlots);

// Masses of slots 1 to 106; the macro slots that follow start at 0.
constexpr std::array<double, kFirstMacroSlot - 1> kElementMasses = {
    1.0079,   4.0026,  6.939,    9.01218, 10.81,    12.011, 14.0067,  15.9994,  18.998403, 20.18,
    22.98977, 24.305,  26.98154, 28.0855, 30.97376, 32.06,  35.453,   39.948,   39.0983,   40.08,
    44.9559,  47.9,    50.9415,  51.996,  54.938,   55.847, 58.9332,  58.71,    63.546,    65.38,
    69.735,   72.59,   74.9216,  78.96,   79.904,   83.8,   85.467,   87.62,    88.9059,   91.22,
    92.9062,  95.94,   98.9062,  101.07,  102.9055, 106.4,  107.868,  112.41,   114.82,    118.69,
    121.75,   127.6,   126.9045, 131.3,   132.9054, 137.33, 138.9055, 140.12,   140.9077,  144.24,
    145,      150.4,   151.96,   157.25,  158.9254, 162.5,  164.9304, 167.26,   168.9342,  173.04,
    174.967,  178.49,  180.9479, 183.85,  186.207,  190.2,  192.22,   195.09,   196.9665,  200.59,
    204.37,   207.2,   208.9804, 209,     210,      222,    223,      226.0254, 227,       232.0381,
    231.0359, 238.029, 237.0482, 244,     243,      243,    249,      251,      254,       257,
    258,      259,     260,      260,     260,      126.905};

bool IsSlot(int slot) { return slot >= 1 && slot <= kElementSlots; }

std::size_t SymbolPosition(int slot) { return 2 * static_cast<std::size_t>(slot - 1); }

}  // namespace

void LoadElementSymbols(ElementTable& elements) { elements.symbols = kElementSymbols; }

void InitElementTable(ElementTable& elements) {
    elements.masses.fill(0.0);
    for (int slot = 1; slot < kFirstMacroSlot; ++slot) elements.masses[slot] = kElementMasses[slot - 1];
}

double ElementMass(const ElementTable& elements, int slot) {
    return IsSlot(slot) ? elements.masses[slot] : 0.0;
}

void SetElementMass(ElementTable& elements, int slot, double mass) {
    if (slot >= kFirstChangeableSlot && slot <= kElementSlots) elements.masses[slot] = mass;
}

std::string ElementSymbol(const ElementTable& elements, int slot) {
    if (!IsSlot(slot) || elements.symbols.size() < SymbolPosition(slot) + 2) return {};
    return elements.symbols.substr(SymbolPosition(slot), 2);
}

// Every symbol sits at an even position, so the search steps from slot to slot.
int FindElementSlot(const ElementTable& elements, char capital, char small) {
    const std::string_view symbols = elements.symbols;
    for (int slot = 1; slot <= kElementSlots && SymbolPosition(slot) + 2 <= symbols.size(); ++slot) {
        if (symbols[SymbolPosition(slot)] == capital && symbols[SymbolPosition(slot) + 1] == small)
            return slot;
    }
    return 0;
}

}  // namespace rtx
