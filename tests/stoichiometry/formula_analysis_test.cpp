#include "stoichiometry/formula_analysis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

class FormulaAnalysisTest : public ::testing::Test {
protected:
    FormulaAnalysisTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }

    AtomCounts Parsed(const char* text) {
        FormulaState formula;
        ParseFormula(formula, elements, text);
        EXPECT_EQ(formula.stateCode, state::kOk) << text;
        return formula.atomCounts;
    }

    std::vector<std::string> Composition(const char* text, double usedAmount) {
        const AtomCounts counts = Parsed(text);
        return CompositionLines(counts, elements, text, MolarMass(counts, elements), usedAmount);
    }

    ElementTable elements;
};

// The two numbers of an element line: its mass in the used amount and its percentage.
struct ElementShare {
    double mass = 0.0;
    double percent = 0.0;
};

ElementShare SharesOf(const std::string& line) {
    ElementShare share;
    EXPECT_EQ(std::sscanf(line.c_str() + 9, "%lf %lf", &share.mass, &share.percent), 2) << line;
    return share;
}

struct LineCase {
    const char* name;
    std::string line;
    std::string expected;
};

TEST_F(FormulaAnalysisTest, WritesTheResultTexts) {
    const LineCase cases[] = {
        {"molar mass without blanks", MolarMassLine("H2O", 2 * 1.0079 + 15.9994), " Molmasse H2O = 18.01520"},
        {"huge molar mass in exponent form", MolarMassLine("Za", 1e30), " Molmasse Za = 1.00000E+30"},
        {"mass to amount", MassToAmountText(36.0304, 18.0152), "Anzahl Mol =      2.00000"},
        {"amount to mass", AmountToMassText(0.5, 18.0152), "Menge =      9.00760"},
        {"huge amount in exponent form", AmountToMassText(1e300, 10.0), "Menge = 1.00000E+301"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line, c.expected);
    }
}

TEST_F(FormulaAnalysisTest, UsedAmountAppliesThePurity) {
    EXPECT_DOUBLE_NEAR(UsedAmount(100.0, 50.0), 50.0);
    EXPECT_DOUBLE_NEAR(UsedAmount(2.5, 100.0), 2.5);
    EXPECT_DOUBLE_NEAR(UsedAmount(-4.0, 25.0), -1.0);
    EXPECT_DOUBLE_NEAR(UsedAmount(7.0, 0.0), 0.0);
}

TEST_F(FormulaAnalysisTest, CompositionOfSodiumChlorideAtHalfPurity) {
    const std::vector<std::string> lines = Composition("NaCl", UsedAmount(100.0, 50.0));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " Elementanteile von NaCl");
    EXPECT_EQ(lines[1], " Eingesetzte Menge (r.S.) = 50.00000");
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[3], " Element      Menge      %-Anteil ");
    EXPECT_EQ(lines[4], " Na =        19.66862   39.33724 %");
    EXPECT_EQ(lines[5].substr(0, 3), " Cl");
    const ElementShare sodium = SharesOf(lines[4]);
    const ElementShare chlorine = SharesOf(lines[5]);
    EXPECT_NEAR(sodium.mass + chlorine.mass, 50.0, 2e-5);
    EXPECT_NEAR(sodium.percent + chlorine.percent, 100.0, 2e-5);
}

struct OrderCase {
    const char* name;
    const char* formula;
    std::vector<std::string> symbols;
};

TEST_F(FormulaAnalysisTest, ListsElementsInSlotOrderWithTheirSymbolColumns) {
    SetElementMass(elements, kFirstMacroSlot, 50.0);
    const OrderCase cases[] = {
        {"atomic number order", "SO4H2", {"H ", "O ", "S "}},
        {"macro last", "ZaCu", {"Cu", "Za"}},
        {"iodine before its twin", "JI", {"I ", "J "}},
        {"a zero count is left out", "H2C0O", {"H ", "O "}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = Composition(c.formula, 10.0);
        ASSERT_EQ(lines.size(), 4 + c.symbols.size());
        for (std::size_t i = 0; i < c.symbols.size(); ++i) {
            const std::string& line = lines[4 + i];
            EXPECT_EQ(line.substr(0, 9), " " + c.symbols[i] + " =    ") << line;
            EXPECT_EQ(line.size(), 34u) << line;
            EXPECT_EQ(line.substr(line.size() - 2), " %") << line;
        }
    }
}

TEST_F(FormulaAnalysisTest, HugeAmountsStayWithinAWorkpadLine) {
    for (const std::string& line : Composition("H2O", 6.022e40)) EXPECT_LE(line.size(), 69u) << line;
}

}  // namespace
}  // namespace rtx
