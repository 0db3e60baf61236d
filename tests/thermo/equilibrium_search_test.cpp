#include "thermo/equilibrium_search.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"
#include "thermo/mass_action.h"

namespace rtx {
namespace {

const std::vector<ReactionSpecies> kAPlusB = {
    {"A", 1, Side::Educt}, {"B", 1, Side::Educt}, {"C", 1, Side::Product}};

TEST(EquilibriumSearchTest, FindsTheFirstUnitStepThatReachesK) {
    const double start[] = {1, 1, 0};
    const auto h = SearchEquilibrium(kAPlusB, start, 1);
    ASSERT_TRUE(h);
    EXPECT_EQ(*h, 72985);
    const auto at = ConcentrationsAt(kAPlusB, start, 0, *h);
    EXPECT_GE(MassActionQuotient(kAPlusB, at).value(), 10.0);
    EXPECT_LT(MassActionQuotient(kAPlusB, ConcentrationsAt(kAPlusB, start, 0, *h - 1)).value(), 10.0);
    EXPECT_EQ(EquilibriumLines(kAPlusB, at, 1),
              (std::vector<std::string>{"Gleichgewichtskonstante = 10^1", " ",
                                        "Konzentrationen im Gleichgewichtszustand", " ", "A = 0.27015",
                                        "B = 0.27015", "C = 0.72985"}));
}

TEST(EquilibriumSearchTest, AConstantBelowTheFirstStepStopsThere) {
    const double start[] = {2, 3, 0};
    EXPECT_EQ(SearchEquilibrium(kAPlusB, start, -30), 1);
    const auto at = ConcentrationsAt(kAPlusB, start, LimitingEduct(kAPlusB, start), 1);
    EXPECT_DOUBLE_NEAR(at[2], 2.0 / 100000);
}

TEST(EquilibriumSearchTest, TheLimitingEductHasTheSmallestShareAndNeverGoesNegative) {
    const std::vector<ReactionSpecies> species = {
        {"A", 1, Side::Educt}, {"B", 1, Side::Educt}, {"X", 2, Side::Educt}, {"C", 1, Side::Product}};
    // Ratios above the old start bound of 10000 must count too.
    const double large[] = {20000, 10000, 30000, 0};
    EXPECT_EQ(LimitingEduct(species, large), 1u);
    const double equal[] = {4, 4, 8, 0};
    EXPECT_EQ(LimitingEduct(species, equal), 0u);
    const double byFactor[] = {4, 5, 6, 0};
    EXPECT_EQ(LimitingEduct(species, byFactor), 2u);

    // With A = 20000 and B = 10000 B runs out first, even when K is reached late.
    const double start[] = {20000, 10000, 0};
    EXPECT_EQ(LimitingEduct(kAPlusB, start), 1u);
    const auto h = SearchEquilibrium(kAPlusB, start, 0.5);
    ASSERT_TRUE(h);
    EXPECT_GT(*h, 99000);
    for (const double c : ConcentrationsAt(kAPlusB, start, 1, *h)) EXPECT_GE(c, 0.0);
}

TEST(EquilibriumSearchTest, AConstantOutOfReachEndsWithoutResult) {
    const double start[] = {1, 1, 0};
    // Q(99999) = 0.99999 / 1e-10, about 10^10.
    EXPECT_FALSE(SearchEquilibrium(kAPlusB, start, 10.1));
    EXPECT_FALSE(SearchEquilibrium(kAPlusB, start, 400));  // K itself overflows
    EXPECT_EQ(SearchEquilibrium(kAPlusB, start, 9.99), 99999);
    EXPECT_EQ(EquilibriumUnreachedMessage().text, "Gleichgewicht Eduktanteil < 0.001%");
    EXPECT_EQ(EquilibriumUnreachedMessage().title, "Chemisches Gleichgewicht");
    EXPECT_EQ(EductConcentrationPrompt("A"), "Eduktkonzentration A eingeben :");
}

TEST(EquilibriumSearchTest, FifteenSpeciesGiveOneLinePerSpecies) {
    std::vector<ReactionSpecies> species;
    for (int k = 0; k < 15; ++k)
        species.push_back({"S" + std::to_string(k), 1, k < 8 ? Side::Educt : Side::Product});
    const std::vector<double> concentrations(15, 0.5);
    const auto lines = EquilibriumLines(species, concentrations, 2);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines.back(), "S14 = 0.5");
}

}  // namespace
}  // namespace rtx
