#include "thermo/reaction_thermo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/double_compare.h"
#include "thermo/thermo_constants.h"

namespace rtx {
namespace {

ReactionTerm Term(const char* name, double factor, Side side, double dH, double S, double Cp, double a = 0,
                  double b = 0, double c = 0) {
    return {{name, factor, side}, dH, S, Cp, a, b, c};
}

// 2H2 + O2 = 2H2O with the 298 K values only.
std::vector<ReactionTerm> WaterFormation() {
    return {Term("H2", 2, Side::Educt, 0, 130.7, 28.8), Term("O2", 1, Side::Educt, 0, 205.2, 29.4),
            Term("H2O", 2, Side::Product, -241.8, 188.8, 33.6)};
}

TEST(ReactionThermoTest, ConstantsUseTheFullLogarithmOfTen) {
    EXPECT_EQ(kLn10, std::log(10.0));
    EXPECT_DOUBLE_EQ(kGasConstantLn10, 19.144866781549926);
    EXPECT_DOUBLE_EQ(1 / kGasConstantLn10, 0.052233322457156436);
}

TEST(ReactionThermoTest, WaterFormationAtTheReferenceTemperature) {
    const auto terms = WaterFormation();
    EXPECT_FALSE(AllHaveCpPolynomial(terms));
    const ReactionEnergies result = EvaluateReaction(terms, 298.15);
    EXPECT_DOUBLE_NEAR(result.dH, 2 * -241.8);
    EXPECT_TRUE(result.Finite());
    EXPECT_EQ(ReactionLines(result, 298.15, false),
              (std::vector<std::string>{"Temperatur = 298.15 K", " ",
                                        "Molare Reaktionsenthalpie dH = -483.6 kJ/mol", " ",
                                        "Molare Reaktionsentropie  dS = -89 J/(Kmol)", " ",
                                        "Freie molare Reaktionsenthalpie dG = -457.06465 kJ/mol", " ",
                                        "Gleichgewichtskonstante K     = 10^80.073805961",
                                        "Gleichgewichtskonstante ln(K) = 184.376751945"}));
}

TEST(ReactionThermoTest, BoxesOnTheWay) {
    EXPECT_EQ(MissingRecordMessage("H2O2"), (ThermoMessage{"H2O2 nicht in Datenbank eingetragen !",
                                                           "Auswertung abgebrochen !", ThermoIcon::Error}));
    EXPECT_EQ(FixedTemperatureMessage().icon, ThermoIcon::None);
    EXPECT_EQ(FixedTemperatureMessage().title, FourthApproximationImpossibleMessage().title);
    EXPECT_EQ(FourthApproximationImpossibleMessage().icon, ThermoIcon::Error);
}

TEST(ReactionThermoTest, EductSideOnlySaysSo) {
    const std::vector<ReactionTerm> terms = {Term("CH4", 1, Side::Educt, -74.8, 186.3, 35.3),
                                             Term("O2", 2, Side::Educt, 0, 205.2, 29.4)};
    const ReactionEnergies result = EvaluateReaction(terms, 298.15);
    EXPECT_DOUBLE_NEAR(result.dH, 74.8);
    EXPECT_DOUBLE_NEAR(result.dS, -186.3 - 2 * 205.2);
    const auto lines = ReactionLines(result, 298.15, true);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[10], " ");
    EXPECT_EQ(lines[11], "(Ergebnis auf der Eduktseite)");
}

TEST(ReactionThermoTest, AwayFromTheReferenceThePolynomialsCorrectEnthalpyAndEntropy) {
    const std::vector<ReactionTerm> terms = {Term("A", 1, Side::Educt, -10, 100, 30, 20, 10, 1),
                                             Term("B", 2, Side::Product, -20, 50, 25, 30, 0, 0)};
    const double T = 500;
    const double cpA = 20 + 10 * 0.001 * T + 1 * 0.000001 * T * T;
    const double dH = -(-10 + (T - 298.15) * cpA / 1000) + 2 * (-20 + (T - 298.15) * 30 / 1000);
    const double dS = -(100 + cpA * std::log(T / 298.15)) + 2 * (50 + 30 * std::log(T / 298.15));
    const ReactionEnergies result = EvaluateReaction(terms, T);
    EXPECT_DOUBLE_NEAR(result.dH, dH);
    EXPECT_DOUBLE_NEAR(result.dS, dS);
    EXPECT_DOUBLE_NEAR(result.dG, dH - T * dS / 1000);
    EXPECT_DOUBLE_NEAR(result.lgK, result.lnK / std::log(10.0));
}

TEST(ReactionThermoTest, OverflowingValuesAreNotFinite) {
    const std::vector<ReactionTerm> terms = {Term("A", 1, Side::Product, 1e308, 0, 0),
                                             Term("B", 1, Side::Product, 1e308, 0, 0)};
    EXPECT_FALSE(EvaluateReaction(terms, 298.15).Finite());
}

TEST(ReactionThermoTest, MeanHeatCapacityOverTheSamplingPoints) {
    const auto cp = [](double t) { return 10 + 2 * 0.001 * t + 3 * 0.000001 * t * t; };
    const struct {
        double T;
        double mean;
    } cases[] = {
        {400, cp(400)},
        {500, (cp(300) + cp(600)) * 0.5},
        {800, (cp(300) + cp(600)) * 0.5},
        {1000, (cp(300) + cp(600)) * 0.5},
        {1500, (cp(300) + 2 * cp(600) + cp(1200)) * 0.25},
        {3000, (cp(300) + 2 * cp(600) + 2 * cp(1200) + cp(2400)) / 6},
        {3500, cp(3500)},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_NEAR(MeanHeatCapacity(10, 2, 3, c.T), c.mean) << c.T;
}

TEST(ReactionThermoTest, AskedHeatCapacitiesAndTheirPrompts) {
    EXPECT_EQ(AskedSamplingPoints(500), 2);
    EXPECT_EQ(AskedSamplingPoints(1000), 3);
    EXPECT_EQ(AskedSamplingPoints(1999), 3);
    EXPECT_EQ(AskedSamplingPoints(5000), 4);
    EXPECT_EQ(AskedHeatCapacityPrompt("H2O", 0), "H2O Cp(300K) in J/(Kmol) :");
    EXPECT_EQ(AskedHeatCapacityPrompt("H2O", 3), "H2O Cp(2400K) in J/(Kmol):");
    const double four[] = {30, 32, 36, 40};
    EXPECT_DOUBLE_EQ(WeightedMeanHeatCapacity(std::span<const double>(four, 2)), 31);
    EXPECT_DOUBLE_EQ(WeightedMeanHeatCapacity(std::span<const double>(four, 3)), (30 + 64 + 36) * 0.25);
    EXPECT_DOUBLE_EQ(WeightedMeanHeatCapacity(four), (30 + 64 + 72 + 40) / 6.0);
}

TEST(ReactionThermoTest, UlichApproximationsWithPolynomials) {
    const std::vector<ReactionTerm> terms = {Term("A", 1, Side::Educt, -10, 100, 30, 20, 10, 1),
                                             Term("B", 2, Side::Product, -20, 50, 25, 30, 5, 0)};
    const double T = 800;
    const double rl = 8.31451 * std::log(10.0);
    const double sumH = -30, sumS = 0, sumCp = 20, sumA = 40, sumB = 0, sumC = -1;
    const double m0 = std::log(T / 298.15) - 1 + 298.15 / T;
    const double meanA = MeanHeatCapacity(20, 10, 1, T), meanB = MeanHeatCapacity(30, 5, 0, T);
    const double lgK1 = -1000 * sumH / (rl * T) + sumS / rl;
    const double A = (T - 298.15) * sumA + sumB * 0.001 * (T * T / 2 - 44446.71125) +
                     sumC * 0.000001 * (T * T * T / 3 - 8834524.639458332);
    const double B = (std::log(T) - std::log(298.15)) * sumA + sumB * 0.001 * (T - 298.15) +
                     sumC * 0.000001 * (T * T / 2 - 44446.71125);

    const UlichResult result = EvaluateUlich(terms, T, {});
    EXPECT_DOUBLE_NEAR(result.lgK1, lgK1);
    EXPECT_DOUBLE_NEAR(result.lgK2, lgK1 + m0 * sumCp / rl);
    ASSERT_TRUE(result.lgK3 && result.lgK4);
    EXPECT_DOUBLE_NEAR(*result.lgK3, lgK1 + m0 * (2 * meanB - meanA) / rl);
    EXPECT_DOUBLE_NEAR(*result.lgK4, lgK1 - A / (rl * T) + B / rl);
}

TEST(ReactionThermoTest, UlichWithoutPolynomialsTakesTheTypedMeansAndDropsTheFourth) {
    const auto terms = WaterFormation();
    const double T = 1200;
    for (const auto& term : terms) EXPECT_TRUE(AsksMeanHeatCapacity(term, T));
    EXPECT_FALSE(AsksMeanHeatCapacity(terms[0], 450));
    const double typed[] = {30, 0, 36};  // O2's questions were cancelled
    const UlichResult result = EvaluateUlich(terms, T, typed);
    EXPECT_FALSE(result.lgK4);
    ASSERT_TRUE(result.lgK3);
    const double m0 = std::log(T / 298.15) - 1 + 298.15 / T;
    EXPECT_DOUBLE_NEAR(*result.lgK3, result.lgK1 + m0 * (2 * 36 - 2 * 30) / kGasConstantLn10);

    const auto lines = UlichLines(result, T);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Temperatur = 1200 K");
    EXPECT_EQ(lines[2].rfind("1. Näherung : lgK = ", 0), 0u);
    EXPECT_EQ(lines[8], "4. Näherung nicht möglich !");

    // Below 500 K the 298 K heat capacities stand in for the means; they cancel here.
    const std::vector<ReactionTerm> balanced = {Term("A", 1, Side::Educt, 0, 0, 30),
                                                Term("B", 1, Side::Product, 0, 0, 30)};
    const auto cancelled = EvaluateUlich(balanced, 400, {});
    EXPECT_FALSE(cancelled.lgK3);
    EXPECT_EQ(UlichLines(cancelled, 400)[6], "3. Näherung nicht möglich !");
}

}  // namespace
}  // namespace rtx
