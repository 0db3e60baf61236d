#include "stoichiometry/formula_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

class FormulaParserTest : public ::testing::Test {
protected:
    FormulaParserTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }

    int SlotOf(const std::string& symbol) const {
        return FindElementSlot(elements, symbol[0], symbol.size() > 1 ? symbol[1] : ' ');
    }

    // Every slot holds the expected count, all slots not named hold 0.
    void ExpectCounts(const std::map<std::string, int>& expected) const {
        std::map<int, int> bySlot;
        for (const auto& [symbol, count] : expected) {
            ASSERT_NE(SlotOf(symbol), 0) << symbol;
            bySlot[SlotOf(symbol)] = count;
        }
        for (int slot = 0; slot <= kElementSlots; ++slot) {
            const int count = bySlot.contains(slot) ? bySlot[slot] : 0;
            EXPECT_EQ(formula.atomCounts.count[slot], count) << ElementSymbol(elements, slot);
        }
    }

    ElementTable elements;
    FormulaState formula;
};

struct CountCase {
    const char* name;
    std::string text;
    std::map<std::string, int> counts;
};

TEST_F(FormulaParserTest, CountsTheAtomsOfEachElement) {
    const CountCase cases[] = {
        {"water", "H2O", {{"H", 2}, {"O", 1}}},
        {"counts of several digits", "C12H22O11", {{"C", 12}, {"H", 22}, {"O", 11}}},
        {"group with multiplier", "Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
        {"group first", "(NH4)2SO4", {{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}},
        {"water of crystallisation", "CuSO4*5H2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}},
        {"water part without multiplier", "CuSO4*H2O", {{"Cu", 1}, {"S", 1}, {"O", 5}, {"H", 2}}},
        {"water part with brackets in the main part", "Ca(OH)2*2H2O", {{"Ca", 1}, {"O", 4}, {"H", 6}}},
        {"count zero", "H0", {}},
        {"group multiplier zero counts once", "(OH)0", {{"O", 1}, {"H", 1}}},
        {"water multiplier zero counts once", "Na*0H2O", {{"Na", 1}, {"H", 2}, {"O", 1}}},
        {"repeated element adds up", "CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}},
        {"J is the second iodine", "KJ", {{"K", 1}, {"J", 1}}},
        {"I is iodine", "KI", {{"K", 1}, {"I", 1}}},
        {"macro slot", "Za2Zj", {{"Za", 2}, {"Zj", 1}}},
        {"empty group ends the segments", "H2()O", {{"H", 2}}},
        {"empty water part leaves all counts 0", "CuSO4*5", {}},
        {"group at the end without multiplier", "Na(Cl)", {{"Na", 1}, {"Cl", 1}}},
        {"largest count", "H32767", {{"H", 32767}}},
        {"largest product", "(H7)4681", {{"H", 32767}}},
        {"largest total", "H32000(H)767", {{"H", 32767}}},
        {"more segments than fifteen",
         "H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)H(H)",
         {{"H", 30}}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParseFormula(formula, elements, c.text);
        EXPECT_EQ(formula.stateCode, state::kOk);
        ExpectCounts(c.counts);
    }
}

struct StateCase {
    const char* name;
    std::string text;
    StateCode code;
};

TEST_F(FormulaParserTest, RefusesFaultyFormulasWithTheirStateCode) {
    const StateCase cases[] = {
        {"empty text", "", state::kEmpty},
        {"small first letter", "h2o", state::kFirstCharacter},
        {"digit first", "2H2O", state::kFirstCharacter},
        {"nothing before the star", "*5H2O", state::kFirstCharacter},
        {"non-ASCII first", "\xC3\xA9H", state::kFirstCharacter},
        {"nothing after the star", "CuSO4*", state::kWaterMissing},
        {"unclosed group", "Ca(OH2", state::kBrackets},
        {"nested group", "Ca((OH)2)", state::kBrackets},
        {"surplus closing bracket", "Ca(OH)2)", state::kBrackets},
        {"double closing bracket", "(OH))", state::kBrackets},
        {"lone opening bracket at the end", "H(", state::kBrackets},
        {"unclosed group evened out by a surplus closer", "(H))(O", state::kBrackets},
        {"closing bracket before any group", "H)(O)", state::kBrackets},
        {"blank inside", "H2 O", state::kCapitalExpected},
        {"element after a known one", "Na-", state::kCapitalExpected},
        {"closing bracket without any group", "H2)O", state::kCapitalExpected},
        {"bracket in the water part", "CuSO4*5(H2O)", state::kCapitalExpected},
        {"non-ASCII after a count", "H2\xC3\xA9", state::kCapitalExpected},
        {"capital followed by a sign", "N-", state::kUnknownCharacter},
        {"capital followed by non-ASCII", "H\xE2\x82\x82O", state::kUnknownCharacter},
        {"unknown symbol", "Xx", state::kUnknownElement},
        {"old symbol of lawrencium", "Lr", state::kUnknownElement},
        {"unknown one-letter symbol", "Q2", state::kUnknownElement},
        {"count beyond the range", "H32768", state::kCountTooLarge},
        {"count of many digits", "H99999999999999999999999999", state::kCountTooLarge},
        {"product beyond the range", "(H200)200", state::kCountTooLarge},
        {"slot total beyond the range", "H20000H20000", state::kCountTooLarge},
        {"water total beyond the range", "H30000*3H1000", state::kCountTooLarge},
        {"group multiplier of many digits", "(OH)99999999999999999999", state::kCountTooLarge},
        {"water multiplier beyond the range", "CuSO4*40000H2O", state::kCountTooLarge},
        {"water multiplier of many digits", "CuSO4*99999999999999999999", state::kCountTooLarge},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParseFormula(formula, elements, c.text);
        EXPECT_EQ(formula.stateCode, c.code);
    }
}

TEST_F(FormulaParserTest, DoesNotChangeTheCallersText) {
    const std::string text = "CuSO4*5H2O";
    ParseFormula(formula, elements, text);
    EXPECT_EQ(text, "CuSO4*5H2O");
}

struct SegmentCase {
    const char* name;
    std::string text;
    std::vector<FormulaSegment> segments;
};

TEST_F(FormulaParserTest, SplitsIntoSegmentRecords) {
    const SegmentCase cases[] = {
        {"plain formula", "H2O", {{"H2O", 'N', 1, 1}}},
        {"water part comes first", "CuSO4*5H2O", {{"H2O", 'W', 6, 5}, {"CuSO4", 'N', 1, 1}}},
        {"groups and plain parts", "Ca3(PO4)2H", {{"Ca3", 'N', 0, 1}, {"PO4", 'K', 4, 2}, {"H", 'N', 9, 1}}},
        {"empty group stays a record", "H2()O", {{"H2", 'N', 0, 1}, {"", 'K', 3, 1}, {"O", 'N', 4, 1}}},
        {"water part with group", "(OH)0*H2O", {{"H2O", 'W', 6, 1}, {"OH", 'K', 1, 1}}},
        {"empty water part", "CuSO4*5", {{"", 'W', 6, 5}, {"CuSO4", 'N', 1, 1}}},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParseFormula(formula, elements, c.text);
        ASSERT_EQ(formula.segments.size(), c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            EXPECT_EQ(formula.segments[i].text, c.segments[i].text) << i;
            EXPECT_EQ(formula.segments[i].kind, c.segments[i].kind) << i;
            EXPECT_EQ(formula.segments[i].start, c.segments[i].start) << i;
            EXPECT_EQ(formula.segments[i].multiplier, c.segments[i].multiplier) << i;
        }
    }
}

TEST_F(FormulaParserTest, ASecondParseStartsAfresh) {
    ParseFormula(formula, elements, "Ca3(PO4)2*12H2O");
    ParseFormula(formula, elements, "He");
    ASSERT_EQ(formula.segments.size(), 1u);
    EXPECT_EQ(formula.segments[0].text, "He");
    EXPECT_EQ(formula.segments[0].multiplier, 1);
    ExpectCounts({{"He", 1}});

    ParseFormula(formula, elements, "Xx");
    ParseFormula(formula, elements, "O");
    EXPECT_EQ(formula.stateCode, state::kOk);
    ExpectCounts({{"O", 1}});
}

struct MassCase {
    const char* name;
    std::string text;
    double mass;
};

TEST_F(FormulaParserTest, MolarMassSumsCountTimesMass) {
    SetElementMass(elements, kFirstMacroSlot, 100.0);
    const MassCase cases[] = {
        {"water", "H2O", 2 * 1.0079 + 15.9994},
        {"water of crystallisation", "CuSO4*5H2O", 63.546 + 32.06 + 9 * 15.9994 + 10 * 1.0079},
        {"macro", "Za2", 200.0},
        {"second iodine", "J", 126.905},
        {"iodine", "I", 126.9045},
        {"empty group counts only the part before", "H2()O", 2 * 1.0079},
        {"nothing counted", "CuSO4*5", 0.0},
        {"largest count", "H32767", 32767 * 1.0079},
    };
    for (const MassCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParseFormula(formula, elements, c.text);
        ASSERT_EQ(formula.stateCode, state::kOk);
        EXPECT_DOUBLE_NEAR(MolarMass(formula.atomCounts, elements), c.mass);
    }
}

TEST_F(FormulaParserTest, MolarMassReadsCountsAsUnsigned) {
    AtomCounts counts;
    counts.count[1] = -1;
    EXPECT_DOUBLE_NEAR(MolarMass(counts, elements), 65535 * 1.0079);
}

}  // namespace
}  // namespace rtx
