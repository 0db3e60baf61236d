#include "thermo/reaction_species.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

TEST(ReactionSpeciesTest, FactorsAndNamesOfSpeciesTexts) {
    const struct {
        const char* text;
        double factor;
        const char* name;
    } cases[] = {
        {"H2O", 1.0, "H2O"},    {"2H2", 2.0, "H2"},    {"1/2O2", 0.5, "O2"},
        {"1.5Cl2", 1.5, "Cl2"}, {"3/4Fe", 0.75, "Fe"}, {"12CO2", 12.0, "CO2"},
    };
    for (const auto& c : cases) {
        const auto species = SplitCoefficient(c.text, Side::Product);
        ASSERT_TRUE(species) << c.text;
        EXPECT_DOUBLE_EQ(species->factor, c.factor) << c.text;
        EXPECT_EQ(species->name, c.name) << c.text;
        EXPECT_EQ(species->side, Side::Product);
    }
}

TEST(ReactionSpeciesTest, RefusesTextsWithoutAValidFactor) {
    for (const char* text :
         {"0.5O2", ".5O2", "(OH)2", "[Fe]", "-H2", "1.2.3O2", "1/0O2", "1/O2", "2", "\xc4O", ""}) {
        EXPECT_FALSE(SplitCoefficient(text, Side::Educt)) << text;
    }
}

TEST(ReactionSpeciesTest, FactorsAnEquationUntilTheFirstRefusedText) {
    SpeciesList list;
    ASSERT_EQ(SplitEquation("2H2 + O2 = 2H2O", SplitMode::WholeEquation, list), 0);
    std::vector<ReactionSpecies> species;
    std::string refused;
    ASSERT_TRUE(FactorSpecies(list, species, refused));
    ASSERT_EQ(species.size(), 3u);
    EXPECT_EQ(species[2].name, "H2O");
    EXPECT_EQ(species[2].side, Side::Product);
    EXPECT_DOUBLE_EQ(species[0].factor, 2.0);

    ASSERT_EQ(SplitEquation("H2 + 0.5O2 = H2O", SplitMode::WholeEquation, list), 0);
    EXPECT_FALSE(FactorSpecies(list, species, refused));
    EXPECT_EQ(refused, "0.5O2");
    EXPECT_EQ(FactorErrorText(refused), "0.5O2 ist nicht erlaubt !");
}

}  // namespace
}  // namespace rtx
