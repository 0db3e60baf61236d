#include "thermo/mass_action.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"

namespace rtx {
namespace {

TEST(MassActionTest, QuotientOfProductsOverEductsToTheirFactors) {
    const std::vector<ReactionSpecies> species = {
        {"N2", 1, Side::Educt}, {"H2", 3, Side::Educt}, {"NH3", 2, Side::Product}};
    const double c[] = {0.5, 2, 3};
    EXPECT_DOUBLE_NEAR(MassActionQuotient(species, c).value(), 9 / (0.5 * 8));
    EXPECT_EQ(ConcentrationPrompt("NH3"), "Konzentration NH3 eingeben :");
    EXPECT_EQ(MassActionConstantMessage(1000),
              (ThermoMessage{"K = 10^3", "K aus MWG berechnet", ThermoIcon::None}));
}

TEST(MassActionTest, EductsThatVanishOrOverflowGiveNoConstant) {
    const std::vector<ReactionSpecies> species = {{"A", 2, Side::Educt}, {"B", 1, Side::Product}};
    const double underflow[] = {1e-200, 1};
    EXPECT_FALSE(MassActionQuotient(species, underflow));
    EXPECT_EQ(EductsZeroMessage().text, "Eduktkonz. = 0, Unfug !");
    EXPECT_EQ(EductsZeroMessage().title, "MWG-Aufstellung fehlerhaft !");
    const double overflow[] = {1e-100, 1e300};
    const double Q = MassActionQuotient(species, overflow).value();
    EXPECT_EQ(MassActionConstantMessage(Q), ThermoNotComputableMessage());
    EXPECT_EQ(ThermoNotComputableMessage(),
              (ThermoMessage{"Ergebnis nicht berechenbar", "Thermochemie", ThermoIcon::Warning}));
}

}  // namespace
}  // namespace rtx
