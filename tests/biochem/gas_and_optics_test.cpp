#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biochem/bio_calculators.h"
#include "biochem/gas_table.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

BioMessage Calculate(int id, std::vector<double> values, std::string gasFormula = "") {
    const Calculator* calculator = FindCalculator(id);
    EXPECT_NE(calculator, nullptr) << id;
    if (calculator == nullptr) return {};
    return calculator->compute(CalculatorInputs{std::move(values), std::move(gasFormula)});
}

// The number of values a calculator's steps give.
std::size_t ValueCount(const Calculator& calculator) {
    std::size_t count = 0;
    for (const CalculatorStep& step : calculator.steps) {
        if (step.kind == StepKind::TwoValues) count += 2;
        if (step.kind == StepKind::OneValue || step.kind == StepKind::MolarMass) count += 1;
    }
    return count;
}

TEST(GasAndOpticsTest, ComputesEveryFormulaWithItsResultText) {
    const struct {
        int id;
        std::vector<double> values;
        const char* gas;
        const char* title;
        const char* text;
    } cases[] = {
        {109, {1}, "", "Extinktion in Transmission%", "Transmission% = 10"},
        {110, {50}, "", "Transmission% in Extinktion", "Extinktion = 0.301029996"},
        {111, {1, 1, 50}, "", "Lambert c = E/(e*d)", "Konzentration = 0.02 mol/l"},
        {112, {100, 0.5, 1, 100, 250}, "", "Lambert m = E*V*M/(e*d)", "Masse = 0.02 g"},
        {113, {200, 2, 100, 5}, "", "Molare Drehung", "MD = 12.5 Grad*mol/l"},
        {126, {0.6, 2, 0.003}, "", "Extinktionskoeffizient", "e = 100 l/(mol*cm)"},
        {114, {100, 0.5, 1, 10, 2}, "", "Extinktionskoeffizient", "e = 250 l/(mol*cm)"},
        {115, {2}, "CO2", "Mol Gas in Volumen", "Kohlendioxid = 44.526 l"},
        {115, {2}, "co2", "Mol Gas in Volumen", "Ideales Gas = 44.828194552 l"},
        {115, {1}, "C2H4", "Mol Gas in Volumen", "Ethen = 22.256 l"},
        {115, {1}, "", "Mol Gas in Volumen", "Ideales Gas = 22.414097276 l"},
        {116, {44.804}, "N2", "Volumen in Mol Gas", "Stickstoff = 2 mol"},
        {117, {2, 1, 100000}, "", "Boyle-Mariotte P2 = P1*V1/V2", "P2 = 200000 Pa"},
        {122, {100000, 50000, 3}, "", "Boyle-Mariotte V2 = P1*V1/P2", "V2 = 6 Liter"},
        {118, {1, 2, 300}, "", "Gay-Lussac T2 = V2/V1*T1", "T2 = 600 K"},
        {123, {300, 600, 1.5}, "", "Gay-Lussac V2 = V1*T2/T1", "V2 = 3 Liter"},
        {119, {5, 5, 100, 200, 300}, "", "Zustandsgleichung", "T2 = 600 K"},
        {124, {300, 350, 10, 5, 100}, "", "Zustandsgleichung", "p2 = 233.333333333 kPa"},
        {125, {300, 600, 100, 200, 4}, "", "Zustandsgleichung", "V2 = 4 Liter"},
        {120, {273.15, 2, 22.4, 101.325}, "", "Molmasse eines Gases", "Molmasse = 2.001258685 g/mol"},
    };
    for (const auto& c : cases) {
        const BioMessage result = Calculate(c.id, c.values, c.gas);
        EXPECT_EQ(result.title, c.title) << c.id;
        EXPECT_EQ(result.text, c.text) << c.id;
        EXPECT_EQ(result.severity, BioSeverity::Plain);
        EXPECT_EQ(ValueCount(*FindCalculator(c.id)), c.values.size()) << c.id;
    }
}

TEST(GasAndOpticsTest, AnOverflowingResultIsNotComputable) {
    const struct {
        int id;
        std::vector<double> values;
        const char* text;
    } cases[] = {
        {109, {-400}, "Transmission% = nicht berechenbar"},
        {115, {1e308}, "Ideales Gas = nicht berechenbar l"},
        {117, {1e300, 1e-300, 1e300}, "P2 = nicht berechenbar Pa"},
        {120, {1e300, 1e300, 1e-300, 1e-300}, "Molmasse = nicht berechenbar g/mol"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculate(c.id, c.values).text, c.text) << c.id;
}

TEST(GasAndOpticsTest, EveryMenuCommandOfTheTwoMenusIsACalculator) {
    for (int id : {109, 110, 111, 112, 113, 126, 114, 115, 116, 117, 122, 118, 123, 119, 124, 125, 120}) {
        EXPECT_NE(FindCalculator(id), nullptr) << id;
    }
    EXPECT_EQ(FindCalculator(101), nullptr);
}

TEST(GasAndOpticsTest, AsksTheInputsInTheOrderOfTheirDialogs) {
    const Calculator& lambert = *FindCalculator(112);
    ASSERT_EQ(lambert.steps.size(), 3u);
    EXPECT_EQ(lambert.steps[0].kind, StepKind::MolarMass);
    EXPECT_EQ(lambert.steps[0].heading, "Molmasse berechnen :");
    EXPECT_EQ(lambert.steps[1].heading, "Masse nach Lambert m = E*V*M/(e*d)");
    EXPECT_EQ(lambert.steps[1].first.label, "Extinktion E :");
    EXPECT_EQ(lambert.steps[1].second.label, "Schichtdicke d in cm :");
    EXPECT_EQ(lambert.steps[2].first.label, "Volumen in ml :");
    EXPECT_EQ(lambert.steps[2].second.label, "Ext.Koeff. in l/(mol*cm):");

    const Calculator& state2 = *FindCalculator(124);
    EXPECT_EQ(state2.steps[0].heading, "Zustandsgleichung idealer Gase (Typ 2)");
    EXPECT_EQ(state2.steps[1].heading, "Zustandsgleichung idealer Gase (Typ 2)");
    EXPECT_EQ(state2.steps[2].kind, StepKind::OneValue);
    EXPECT_EQ(state2.steps[2].first.label, "Druck p1 in kPa     :");

    const Calculator& gas = *FindCalculator(116);
    EXPECT_EQ(gas.steps[0].kind, StepKind::GasFormula);
    EXPECT_EQ(gas.steps[0].heading, "Formel Gas eingeben, falls gewünscht (z.B. N2)");
    EXPECT_EQ(gas.steps[1].first.label, "Bitte die Liter Gas eingeben :");
}

// Every input that a formula divides by, takes the logarithm of or reads as an
// absolute temperature is checked; the others take any value.
TEST(GasAndOpticsTest, ChecksTheInputsAFormulaCannotTake) {
    const struct {
        int id;
        std::size_t step;
        bool second;
        InputCheck check;
    } cases[] = {
        {110, 0, false, InputCheck::Positive}, {111, 0, true, InputCheck::NonZero},
        {111, 1, false, InputCheck::NonZero},  {112, 2, false, InputCheck::Any},
        {112, 2, true, InputCheck::NonZero},   {113, 1, false, InputCheck::NonZero},
        {114, 2, true, InputCheck::NonZero},   {117, 0, true, InputCheck::NonZero},
        {118, 0, false, InputCheck::NonZero},  {118, 1, false, InputCheck::Positive},
        {123, 0, false, InputCheck::Positive}, {123, 0, true, InputCheck::Positive},
        {119, 0, false, InputCheck::NonZero},  {119, 1, false, InputCheck::NonZero},
        {124, 1, true, InputCheck::NonZero},   {125, 1, true, InputCheck::NonZero},
        {120, 0, false, InputCheck::Positive}, {120, 1, false, InputCheck::NonZero},
        {120, 1, true, InputCheck::NonZero},   {120, 0, true, InputCheck::Any},
    };
    for (const auto& c : cases) {
        const CalculatorStep& step = FindCalculator(c.id)->steps[c.step];
        EXPECT_EQ((c.second ? step.second : step.first).check, c.check) << c.id << " step " << c.step;
    }
    EXPECT_FALSE(AcceptsValue(InputCheck::NonZero, 0.0));
    EXPECT_TRUE(AcceptsValue(InputCheck::NonZero, -1.0));
    EXPECT_FALSE(AcceptsValue(InputCheck::Positive, -1.0));
    EXPECT_FALSE(AcceptsValue(InputCheck::Positive, 0.0));
    EXPECT_TRUE(AcceptsValue(InputCheck::Any, 0.0));
}

TEST(GasAndOpticsTest, TheIdealMolarVolumeFollowsFromTheGasConstant) {
    EXPECT_DOUBLE_NEAR(IdealMolarVolume(), 8.31451 * 273.15 / 101.325);
    EXPECT_EQ(LookupGas("C2H4").name, "Ethen");
    EXPECT_EQ(LookupGas("He").molarVolume, 22.43);
    EXPECT_EQ(LookupGas("NH3 ").name, "Ideales Gas");
}

}  // namespace
}  // namespace rtx
