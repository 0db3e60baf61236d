#include "stoichiometry/formula_macro.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stoichiometry/formula_parser.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

ElementTable StartTable() {
    ElementTable elements;
    LoadElementSymbols(elements);
    InitElementTable(elements);
    return elements;
}

double MolarMassOf(const ElementTable& elements, std::string_view formula) {
    FormulaState state;
    ParseFormula(state, elements, formula);
    EXPECT_EQ(state.stateCode, 0);
    return MolarMass(state.atomCounts, elements);
}

TEST(FormulaMacro, LoadedMacrosWeighInFormulas) {
    ElementTable elements = StartTable();
    MacroNames names;
    MacroSet macros;
    macros.names[0] = "Hundert";
    macros.masses[0] = 100.0;
    macros.masses[9] = 12.5;
    const std::optional<MacroSet> read = DecodeMacroFile(EncodeMacroFile(macros));
    ASSERT_TRUE(read);
    ApplyMacros(*read, elements, names);
    EXPECT_EQ(names[0], "Hundert");
    EXPECT_DOUBLE_NEAR(MolarMassOf(elements, "Za2"), 200.0);
    EXPECT_DOUBLE_NEAR(MolarMassOf(elements, "ZjH2O"), 12.5 + 2 * 1.0079 + 15.9994);
    const MacroSet back = MacrosOf(elements, names);
    EXPECT_EQ(back.names, names);
    EXPECT_DOUBLE_NEAR(back.masses[0], 100.0);
    EXPECT_DOUBLE_NEAR(back.masses[9], 12.5);
}

TEST(FormulaMacro, NonFiniteMassesCountAsZero) {
    ElementTable elements = StartTable();
    MacroNames names;
    MacroSet macros;
    macros.masses[0] = std::nan("");
    macros.masses[1] = HUGE_VAL;
    macros.masses[2] = 7.0;
    ApplyMacros(macros, elements, names);
    EXPECT_EQ(ElementMass(elements, kFirstMacroSlot), 0.0);
    EXPECT_EQ(ElementMass(elements, kFirstMacroSlot + 1), 0.0);
    EXPECT_EQ(ElementMass(elements, kFirstMacroSlot + 2), 7.0);
}

struct MassTextCase {
    const char* name;
    double mass;
    const char* text;
};

TEST(FormulaMacro, MassFieldTexts) {
    const MassTextCase cases[] = {
        {"five decimals without blanks", 60.0988, "60.09880"},
        {"zero shows empty", 0.0, ""},
        {"negative shows empty", -3.0, ""},
        {"too long for the field: exponent form", 1e15, "1.00000E+15"},
    };
    for (const MassTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MacroMassText(c.mass), c.text);
    }
}

}  // namespace
}  // namespace rtx
