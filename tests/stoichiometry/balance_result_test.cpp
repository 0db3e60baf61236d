#include "stoichiometry/balance_result.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

SpeciesList SpeciesOf(const std::vector<std::pair<std::string, Side>>& formulas) {
    SpeciesList species;
    for (const auto& [formula, side] : formulas) species.push_back({formula, 1, side, 0.0});
    return species;
}

TEST(BalancedEquationTextTest, WritesCoefficientsAboveOneAndTheSides) {
    const struct {
        const char* name;
        SpeciesList species;
        Coefficients coefficients;
        std::string text;
    } cases[] = {
        {"water",
         SpeciesOf({{"H2", Side::Educt}, {"O2", Side::Educt}, {"H2O", Side::Product}}),
         {2, 1, 2},
         "2H2+O2=2H2O"},
        {"several products",
         SpeciesOf({{"CaCO3", Side::Educt}, {"CaO", Side::Product}, {"CO2", Side::Product}}),
         {1, 1, 1},
         "CaCO3=CaO+CO2"},
        {"coefficients of several digits",
         SpeciesOf({{"H", Side::Educt}, {"H1000", Side::Product}}),
         {1000, 1},
         "1000H=H1000"},
        {"one species", SpeciesOf({{"H0", Side::Educt}}), {1}, "H0"},
    };
    for (const auto& c : cases) EXPECT_EQ(BalancedEquationText(c.species, c.coefficients), c.text) << c.name;
}

TEST(BalanceResultLinesTest, TypedAndBalancedEquation) {
    const std::vector<std::string> expected = {
        "  Yeah, I win the equation race",   " ", "Vorgabe :",   "H2 + O2 = H2O", " ",
        "Lösung von Retortix Kolbenstand :", " ", "2H2+O2=2H2O",
    };
    EXPECT_EQ(BalanceResultLines("H2 + O2 = H2O", "2H2+O2=2H2O"), expected);
}

}  // namespace
}  // namespace rtx
