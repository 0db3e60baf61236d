#include "stoichiometry/titration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/double_compare.h"

namespace rtx {
namespace {

constexpr double kSulfuricAcid = 2 * 1.0079 + 32.06 + 4 * 15.9994;
constexpr double kSodiumHydroxide = 22.98977 + 15.9994 + 1.0079;

// H2SO4 + 2NaOH = Na2SO4 + 2H2O, titrator NaOH 0.1 mol/l, titrand H2SO4.
TitrationInput SulfuricAcid(std::vector<double> volumes, SampleMode mode, double sample) {
    TitrationInput input;
    input.concentration = 0.1;
    input.volumes = std::move(volumes);
    input.sample = sample;
    input.mode = mode;
    input.titrandMolarMass = kSulfuricAcid;
    input.titratorCoefficient = 2;
    input.titrandCoefficient = 1;
    return input;
}

TEST(TitrationTest, MassesContentsMeansAndDeviations) {
    const TitrationResult result = EvaluateTitration(SulfuricAcid({10, 12}, SampleMode::Millilitres, 20));
    ASSERT_EQ(result.masses.size(), 2u);
    EXPECT_DOUBLE_NEAR(result.masses[0], 0.5 * kSulfuricAcid);
    EXPECT_DOUBLE_NEAR(result.masses[1], 0.6 * kSulfuricAcid);
    EXPECT_DOUBLE_NEAR(result.contents[0], 0.025);
    EXPECT_DOUBLE_NEAR(result.contents[1], 0.030);
    EXPECT_DOUBLE_NEAR(result.meanMass, 0.55 * kSulfuricAcid);
    EXPECT_DOUBLE_NEAR(result.meanContent, 0.0275);
    EXPECT_DOUBLE_NEAR(result.massDeviation, 0.1 * kSulfuricAcid / std::sqrt(2.0));
    EXPECT_DOUBLE_NEAR(result.contentDeviation, 0.005 / std::sqrt(2.0));
}

TEST(TitrationTest, SampleInGramsGivesTheMassFraction) {
    TitrationInput input;
    input.concentration = 0.1;
    input.volumes = {10};
    input.sample = 0.5;
    input.mode = SampleMode::Grams;
    input.titrandMolarMass = kSodiumHydroxide;  // NaOH titrated with HCl
    const TitrationResult result = EvaluateTitration(input);
    EXPECT_DOUBLE_NEAR(result.masses[0], kSodiumHydroxide);
    EXPECT_DOUBLE_NEAR(result.contents[0], kSodiumHydroxide / 5.0);
    const std::vector<std::string> lines =
        TitrationLines("NaOH + HCl = NaCl + H2O", "HCl", "NaOH", input, result);
    EXPECT_EQ(lines[3], "Vorlage  : 0.500 g NaOH");
    EXPECT_EQ(lines[5], " 1. Titration =   40.00 mg und   7.9994 % NaOH");
    EXPECT_EQ(lines[7], "   Mittelwert =   40.00 mg und   7.9994 % NaOH");
}

TEST(TitrationTest, LinesOfTwoTitrationsInMillilitres) {
    const TitrationInput input = SulfuricAcid({10, 12}, SampleMode::Millilitres, 20);
    const std::vector<std::string> expected = {
        "H2SO4 + 2NaOH = Na2SO4 + 2H2O",
        " ",
        "Titrator : 0.1000M NaOH",
        "Vorlage  : 20.000 ml H2SO4",
        " ",
        " 1. Titration =   49.04 mg und   0.0250 mol/l H2SO4",
        " 2. Titration =   58.84 mg und   0.0300 mol/l H2SO4",
        " ",
        "   Mittelwert =   53.94 mg und   0.0275 mol/l H2SO4",
        "   Standabw.  =    6.93 mg und   0.0035 mol/l H2SO4",
    };
    EXPECT_EQ(
        TitrationLines("H2SO4 + 2NaOH = Na2SO4 + 2H2O", "NaOH", "H2SO4", input, EvaluateTitration(input)),
        expected);
}

TEST(TitrationTest, OneTitrationHasNoDeviationLine) {
    const TitrationInput input = SulfuricAcid({10}, SampleMode::Millilitres, 20);
    const std::vector<std::string> lines =
        TitrationLines("H2SO4 + 2NaOH = Na2SO4 + 2H2O", "NaOH", "H2SO4", input, EvaluateTitration(input));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), "   Mittelwert =   49.04 mg und   0.0250 mol/l H2SO4");
}

}  // namespace
}  // namespace rtx
