#include "stoichiometry/element_table.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"

namespace rtx {
namespace {

ElementTable LoadedTable() {
    ElementTable elements;
    LoadElementSymbols(elements);
    InitElementTable(elements);
    return elements;
}

struct SlotCase {
    const char* symbol;
    int slot;
    double mass;
};

TEST(ElementTable, SymbolsMassesAndSlotsAgree) {
    const SlotCase cases[] = {
        {"H ", 1, 1.0079},    {"Li", 3, 6.939},     {"O ", 8, 15.9994},   {"Ga", 31, 69.735},
        {"Rh", 45, 102.9055}, {"I ", 53, 126.9045}, {"Ta", 73, 180.9479}, {"W ", 74, 183.85},
        {"U ", 92, 238.029},  {"Lw", 103, 260},     {"Ha", 105, 260},     {"J ", 106, 126.905},
        {"Za", 107, 0},       {"Zj", 116, 0},
    };
    const ElementTable elements = LoadedTable();
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(ElementSymbol(elements, c.slot), c.symbol);
        EXPECT_EQ(FindElementSlot(elements, c.symbol[0], c.symbol[1]), c.slot);
        EXPECT_DOUBLE_NEAR(ElementMass(elements, c.slot), c.mass);
    }
}

TEST(ElementTable, EverySlotIsFoundByItsOwnSymbol) {
    const ElementTable elements = LoadedTable();
    ASSERT_EQ(elements.symbols.size(), 2u * kElementSlots);
    for (int slot = 1; slot <= kElementSlots; ++slot) {
        const std::string symbol = ElementSymbol(elements, slot);
        EXPECT_EQ(FindElementSlot(elements, symbol[0], symbol[1]), slot) << symbol;
    }
}

struct UnknownCase {
    const char* name;
    char capital;
    char small;
};

TEST(ElementTable, UnknownSymbolsGiveSlotZero) {
    const UnknownCase cases[] = {
        {"not an element", 'X', 'x'},        {"old symbol only", 'L', 'r'},
        {"straddles two symbols", 'e', 'L'}, {"one-letter form of a two-letter symbol", 'Z', ' '},
        {"small letter first", 'h', ' '},
    };
    const ElementTable elements = LoadedTable();
    for (const UnknownCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindElementSlot(elements, c.capital, c.small), 0);
    }
    EXPECT_EQ(FindElementSlot(ElementTable{}, 'H', ' '), 0);
}

TEST(ElementTable, OnlyIodineTwinAndMacroSlotsChangeTheirMass) {
    ElementTable elements = LoadedTable();
    for (int slot : {-1, 0, 1, 105, 106, 107, 116, 117}) SetElementMass(elements, slot, 99.5);
    EXPECT_DOUBLE_NEAR(ElementMass(elements, 1), 1.0079);
    EXPECT_DOUBLE_NEAR(ElementMass(elements, 105), 260);
    EXPECT_DOUBLE_NEAR(ElementMass(elements, 106), 99.5);
    EXPECT_DOUBLE_NEAR(ElementMass(elements, 107), 99.5);
    EXPECT_DOUBLE_NEAR(ElementMass(elements, 116), 99.5);
    EXPECT_EQ(ElementMass(elements, 0), 0.0);
    EXPECT_EQ(ElementMass(elements, 117), 0.0);
    EXPECT_EQ(ElementMass(elements, -5), 0.0);
}

TEST(ElementTable, InitResetsMassesAndLeavesSymbols) {
    ElementTable elements = LoadedTable();
    SetElementMass(elements, 110, 42.0);
    elements.symbols[0] = 'Q';
    InitElementTable(elements);
    EXPECT_EQ(ElementMass(elements, 110), 0.0);
    EXPECT_EQ(elements.symbols[0], 'Q');
    EXPECT_EQ(ElementSymbol(elements, 0), "");
    EXPECT_EQ(ElementSymbol(elements, 117), "");
}

}  // namespace
}  // namespace rtx
