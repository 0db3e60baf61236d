#include "stoichiometry/equation_quantities.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"

namespace rtx {
namespace {

class EquationQuantitiesTest : public ::testing::Test {
protected:
    EquationQuantitiesTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }
    SpeciesList SpeciesOf(const std::string& equation) {
        SpeciesList species;
        EXPECT_EQ(ParseEquation(equation, species), state::kOk);
        EXPECT_EQ(SpeciesMolarMasses(species, formula, elements), state::kOk);
        return species;
    }
    ElementTable elements;
    FormulaState formula;
};

TEST_F(EquationQuantitiesTest, MassesFollowMolarMassesAndCoefficients) {
    const double h2 = 2 * 1.0079;
    const double o2 = 2 * 15.9994;
    const double h2o = 2 * 1.0079 + 15.9994;
    const struct {
        const char* name;
        std::string equation;
        std::size_t reference;
        double amount;
        std::vector<double> masses;
    } cases[] = {
        {"hydrogen as reference", "2H2 + O2 = 2H2O", 0, 4.0, {4.0, o2 * 4 / h2 / 2, h2o * 4 / h2}},
        {"water as reference", "2H2 + O2 = 2H2O", 2, 9.0, {h2 * 9 / h2o, o2 * 9 / h2o / 2, 9.0}},
        {"coefficient 1 everywhere", "H2 = H2", 1, 3.0, {3.0, 3.0}},
    };
    for (const auto& c : cases) {
        const std::vector<double> masses = SpeciesMasses(SpeciesOf(c.equation), c.reference, c.amount);
        ASSERT_EQ(masses.size(), c.masses.size()) << c.name;
        for (std::size_t p = 0; p < masses.size(); ++p)
            EXPECT_DOUBLE_NEAR(masses[p], c.masses[p]) << c.name << p;
    }
    const std::vector<double> water = SpeciesMasses(SpeciesOf("2H2 + O2 = 2H2O"), 0, 4.0);
    EXPECT_NEAR(water[1], 31.7, 0.1);
    EXPECT_NEAR(water[2], 35.7, 0.1);
}

TEST_F(EquationQuantitiesTest, LinesPadTheFormulas) {
    const SpeciesList species = SpeciesOf("2H2 + O2 = 2H2O");
    const std::vector<std::string> expected = {
        " 2H2 + O2 = 2H2O",
        " Eingesetzte Menge (r.S.) = 4.00000",
        " ",
        " Formel / Mengenanteile",
        " H2   =      4.00000",
        " O2   =     31.74799",
        " H2O  =     35.74799",
    };
    EXPECT_EQ(EquationQuantityLines("2H2 + O2 = 2H2O", species, 4.0, SpeciesMasses(species, 0, 4.0)),
              expected);
}

TEST(PaddedFormulasTest, LongestPlusOne) {
    EXPECT_EQ(PaddedFormulas({"H2", "CaCO3", "Ä"}), (std::vector<std::string>{"H2    ", "CaCO3 ", "Ä     "}));
    EXPECT_EQ(PaddedFormulas({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace rtx
