#include "stoichiometry/equation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

std::vector<std::string> Formulas(const SpeciesList& species) {
    std::vector<std::string> formulas;
    for (const Species& one : species) formulas.push_back(one.formula);
    return formulas;
}

std::string Sides(const SpeciesList& species) {
    std::string sides;
    for (const Species& one : species) sides += static_cast<char>(one.side);
    return sides;
}

std::vector<int> CoefficientsOf(const SpeciesList& species) {
    std::vector<int> coefficients;
    for (const Species& one : species) coefficients.push_back(one.coefficient);
    return coefficients;
}

// "H1+H2+...+Hn": n species.
std::string SpeciesChain(int n) {
    std::string text = "H1";
    for (int i = 2; i <= n; ++i) text += "+H" + std::to_string(i);
    return text;
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

struct SplitCase {
    const char* name;
    std::string text;
    SplitMode mode;
    StateCode code;
    std::vector<std::string> formulas;
    std::string sides;
};

TEST(SplitEquationTest, SplitsAtPlusAndEqualsSign) {
    const std::string sixty(60, 'H');
    const SplitCase cases[] = {
        {"blanks removed",
         "2 H2 + O2 = 2 H2O",
         SplitMode::WholeEquation,
         state::kOk,
         {"2H2", "O2", "2H2O"},
         "EEP"},
        {"several products",
         "CaCO3=CaO+CO2",
         SplitMode::WholeEquation,
         state::kOk,
         {"CaCO3", "CaO", "CO2"},
         "EPP"},
        {"no equals sign", "H2+O2", SplitMode::WholeEquation, state::kNoEqualsSign, {}, ""},
        {"empty text", "", SplitMode::WholeEquation, state::kNoEqualsSign, {}, ""},
        {"educts without equals sign", "H2+O2", SplitMode::EductsOnly, state::kOk, {"H2", "O2"}, "EE"},
        {"educts cut at equals sign", "H2+O2=H2O", SplitMode::EductsOnly, state::kOk, {"H2", "O2"}, "EE"},
        {"empty species ends the list", "H2++O2=H2O", SplitMode::WholeEquation, state::kOk, {"H2"}, "E"},
        {"nothing before the equals sign", "=H2O", SplitMode::WholeEquation, state::kOk, {}, ""},
        {"fifteen species", SpeciesChain(14) + "=H", SplitMode::WholeEquation, state::kOk, {}, ""},
        {"sixteen species",
         SpeciesChain(15) + "=H",
         SplitMode::WholeEquation,
         state::kTooManySpecies,
         {},
         ""},
        {"trailing plus is a sixteenth record",
         SpeciesChain(14) + "=H+",
         SplitMode::WholeEquation,
         state::kTooManySpecies,
         {},
         ""},
        {"formula of 59 characters",
         std::string(59, 'H') + "=H",
         SplitMode::WholeEquation,
         state::kOk,
         {std::string(59, 'H'), "H"},
         "EP"},
        {"formula of 60 characters", sixty + "=H", SplitMode::WholeEquation, state::kFormulaTooLong, {}, ""},
        {"limit counts characters",
         Repeated("Ä", 59) + "=H",
         SplitMode::WholeEquation,
         state::kOk,
         {Repeated("Ä", 59), "H"},
         "EP"},
    };
    for (const SplitCase& c : cases) {
        SpeciesList species;
        EXPECT_EQ(SplitEquation(c.text, c.mode, species), c.code) << c.name;
        if (c.code != state::kOk || c.formulas.empty()) continue;
        EXPECT_EQ(Formulas(species), c.formulas) << c.name;
        EXPECT_EQ(Sides(species), c.sides) << c.name;
    }
}

TEST(SplitEquationTest, FifteenSpeciesAreAllKept) {
    SpeciesList species;
    ASSERT_EQ(SplitEquation(SpeciesChain(14) + "=H", SplitMode::WholeEquation, species), state::kOk);
    ASSERT_EQ(species.size(), 15u);
    EXPECT_EQ(species.back().formula, "H");
    EXPECT_EQ(species.back().side, Side::Product);
}

struct ParseCase {
    const char* name;
    std::string text;
    StateCode code;
    std::vector<std::string> formulas;
    std::vector<int> coefficients;
};

TEST(ParseEquationTest, ReadsCoefficientsAndFormulas) {
    const ParseCase cases[] = {
        {"coefficients", "2H2 + O2 = 2H2O", state::kOk, {"H2", "O2", "H2O"}, {2, 1, 2}},
        {"blanks inside formulas skipped",
         " 2 H2 SO4 + 2NaOH = Na2SO4 + 2H2O",
         state::kOk,
         {"H2SO4", "NaOH", "Na2SO4", "H2O"},
         {2, 2, 1, 2}},
        {"several digits", "12C + 11H2 = C12H22", state::kOk, {"C", "H2", "C12H22"}, {12, 11, 1}},
        {"coefficient 0 keeps 1", "0H2 = H2", state::kOk, {"H2", "H2"}, {1, 1}},
        {"largest coefficient", "32767H = H", state::kOk, {"H", "H"}, {32767, 1}},
        {"coefficient too large", "32768H = H", state::kCountTooLarge, {}, {}},
        {"overlong digit run", "99999999999999999999H = H", state::kCountTooLarge, {}, {}},
        {"empty text", "", state::kEmpty, {}, {}},
        {"no equals sign", "H2 + O2", state::kNoEqualsSign, {}, {}},
        {"no formula at all", "=", state::kEmpty, {}, {}},
        {"coefficient without formula", "2 + O2 = H2O", state::kEmpty, {}, {}},
        {"empty species ends the list", "H2 + + O2 = H2O", state::kOk, {"H2"}, {1}},
        {"trailing plus adds nothing", "H2 = H2 +", state::kOk, {"H2", "H2"}, {1, 1}},
        {"sixteen species", SpeciesChain(15) + "=H", state::kTooManySpecies, {}, {}},
        {"formula of 60 characters", std::string(60, 'H') + "=H", state::kFormulaTooLong, {}, {}},
        {"blanks do not count against the length",
         std::string(59, 'H') + "   =H",
         state::kOk,
         {std::string(59, 'H'), "H"},
         {1, 1}},
    };
    for (const ParseCase& c : cases) {
        SpeciesList species;
        EXPECT_EQ(ParseEquation(c.text, species), c.code) << c.name;
        if (c.code != state::kOk) continue;
        EXPECT_EQ(Formulas(species), c.formulas) << c.name;
        EXPECT_EQ(CoefficientsOf(species), c.coefficients) << c.name;
    }
}

TEST(ParseEquationTest, SecondParseLeavesNothingOfTheFirst) {
    SpeciesList species;
    ASSERT_EQ(ParseEquation("2H2 + O2 = 2H2O", species), state::kOk);
    ASSERT_EQ(ParseEquation("H2 = H2", species), state::kOk);
    EXPECT_EQ(Formulas(species), (std::vector<std::string>{"H2", "H2"}));
    EXPECT_EQ(CoefficientsOf(species), (std::vector<int>{1, 1}));
}

class SpeciesMolarMassesTest : public ::testing::Test {
protected:
    SpeciesMolarMassesTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }
    ElementTable elements;
    FormulaState formula;
};

TEST_F(SpeciesMolarMassesTest, StoresEachMolarMass) {
    SpeciesList species;
    ASSERT_EQ(ParseEquation("2H2 + O2 = 2H2O", species), state::kOk);
    ASSERT_EQ(SpeciesMolarMasses(species, formula, elements), state::kOk);
    EXPECT_DOUBLE_NEAR(species[0].molarMass, 2 * 1.0079);
    EXPECT_DOUBLE_NEAR(species[1].molarMass, 2 * 15.9994);
    EXPECT_DOUBLE_NEAR(species[2].molarMass, 2 * 1.0079 + 15.9994);
}

TEST_F(SpeciesMolarMassesTest, StopsAtTheFirstFormulaError) {
    const struct {
        const char* name;
        std::string text;
        StateCode code;
    } cases[] = {
        {"unknown element", "H2 + Xx = H2O", state::kUnknownElement},
        {"small first letter", "h2 = H2", state::kFirstCharacter},
        {"brackets", "Ca(OH2 = CaO + H2O", state::kBrackets},
    };
    for (const auto& c : cases) {
        SpeciesList species;
        ASSERT_EQ(ParseEquation(c.text, species), state::kOk) << c.name;
        EXPECT_EQ(SpeciesMolarMasses(species, formula, elements), c.code) << c.name;
    }
}

}  // namespace
}  // namespace rtx
