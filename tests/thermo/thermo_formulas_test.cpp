#include "thermo/thermo_formulas.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/double_compare.h"
#include "text/text_routines.h"
#include "thermo/mass_action.h"
#include "thermo/thermo_constants.h"

namespace rtx {
namespace {

ThermoMessage BoxOf(int id, std::vector<double> values) {
    const FormulaCommand* command = FindFormulaCommand(id);
    EXPECT_NE(command, nullptr) << id;
    return command ? command->result(values) : ThermoMessage{};
}

TEST(ThermoFormulasTest, BoxesOfTheCommands) {
    const struct {
        int id;
        std::vector<double> values;
        const char* text;
        const char* title;
    } cases[] = {
        {110, {2, 1, 300, 400}, "dH =   -22.9738 KJ/mol", "dH = -R(lnK1 - lnK2) / (1/T1 - 1/T2)"},
        {123, {-10, 20, 300}, "dH =    -4.0000 KJ/mol", "Enthalpieänderung dH = dG + TdS bestimmen"},
        {112, {-10, 5, 300}, "dS =    50.0000 J/(Kmol)", "Entropieänderung dS = (dH - dG)/T bestimmen"},
        {124, {200000, 100000, 2}, "dS =    11.5264 J/K", "dS = nR * ln(P1/P2)"},
        {113, {298.15, 1}, "dG =    -2.4790 KJ/mol)", "dG = -RT * lnK"},
        {120, {-100, -50, 300}, "dG =   -20.0000 KJ/mol", "Änderung Gibbs-Funktion dG = dH - TdS"},
        {121, {1.1, 2}, "dG =  -212.2677 KJ/mol)", "dG = -n * F * E0"},
        {114, {298.15, 5.7}, "K = 10^-0.998591105", "K = exp(-dG/(RT))"},
        {122, {1.1, 2, 298.15}, "K = 10^37.187477046", "lnK = (E0*n*F)/(RT)"},
        {126, {-212.3, 2}, "E0 = 1.100167476 V", "EMK E0 = -dG/(nF)"},
        {127, {37.2, 2, 298.15}, "E0 = 1.100370427 V", "Nernst-Gleichung/EMK"},
        {128, {0.01, 1.1, 2, 298.15}, "E = 1.1591597 V", "Nernst-Gleichung/EMK"},
        {129, {0.01, 1.1591597, 2, 298.15}, "E0 = 1.1 V", "Nernst-Gleichung/EMK"},
        {109,
         {25, 0.879, 5.065, 0.5, 3.0, 2.5, 0.987},
         "Molare Masse = 233.5250 g/mol",
         "Beckmann-Verfahren"},
        {130, {10, 0.1, 452, 448}, "Molare Masse = 100.0000 g/mol", "Rast-Methode"},
        {131, {3.640, 0.04267, 1, 300, 24.94353}, "Volumen = 24.83991337  l/mol", "Newton-Näherung Volumen"},
        {131, {0, 0, 1.01325, 273.15, 22.4}, "Volumen = 22.414097276  l/mol", "Newton-Näherung Volumen"},
        {133, {3.640, 0.04267, 300}, "B(T) = 0.041210704 l/mol", "2. Virialkoeffizient"},
    };
    for (const auto& c : cases) {
        const ThermoMessage box = BoxOf(c.id, c.values);
        EXPECT_EQ(box.text, c.text) << c.id;
        EXPECT_EQ(box.title, c.title) << c.id;
        EXPECT_EQ(box.icon, ThermoIcon::None) << c.id;
    }
}

TEST(ThermoFormulasTest, CellVoltageFromTheLawOfMassAction) {
    SpeciesList list;
    ASSERT_EQ(SplitEquation("CuSO4 + Zn = Cu + ZnSO4", SplitMode::WholeEquation, list), 0);
    std::vector<ReactionSpecies> species;
    std::string refused;
    ASSERT_TRUE(FactorSpecies(list, species, refused));
    const double concentrations[] = {1, 1, 1, 0.01};
    const double Q = MassActionQuotient(species, concentrations).value();
    EXPECT_EQ(BoxOf(128, {Q, 1.1, 2, 298.15}).text, "E = 1.1591597 V");
}

TEST(ThermoFormulasTest, ConstantsComeStraightFromTheLogarithmWithoutOverflow) {
    // exp() of these exponents overflows; lg K and ln K do not.
    EXPECT_EQ(BoxOf(114, {1, -10000}).text,
              "K = 10^" + FormatStripped(10000000 / (8.31451 * std::log(10.0))));
    EXPECT_EQ(BoxOf(122, {100, 10, 1}).title, "lnK = (E0*n*F)/(RT)");
    EXPECT_NE(BoxOf(122, {100, 10, 1}).text, ThermoNotComputableMessage().text);
    EXPECT_DOUBLE_NEAR(EmfFromLgK(400, 1, 298.15), 400 * std::log(10.0) * 8.31451 * 298.15 / 96485.31);
}

TEST(ThermoFormulasTest, ResultsWithoutValueAreNotShown) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(BoxOf(110, {2, 1, 300, 300}), ThermoNotComputableMessage());  // T1 = T2
    EXPECT_EQ(BoxOf(126, {-212.3, 0}), ThermoNotComputableMessage());
    EXPECT_EQ(BoxOf(124, {-1, 1, 1}), ThermoNotComputableMessage());
    EXPECT_EQ(BoxOf(109, {25, 0.879, 5.065, 0.5, 3, 3, 0.987}), ThermoNotComputableMessage());
    EXPECT_EQ(BoxOf(130, {0, 1, 300, 290}), ThermoNotComputableMessage());
    EXPECT_EQ(VanDerWaalsVolumeMessage({inf, false}), ThermoNotComputableMessage());
}

TEST(ThermoFormulasTest, NewtonWithoutConvergenceOrWithANegativeVolumeFindsNoSolution) {
    const ThermoMessage failed{"Keine Lösung gefunden", "Newton-Iteration abgebrochen", ThermoIcon::Error};
    EXPECT_EQ(VanDerWaalsVolumeMessage({24.9, false}), failed);
    const NewtonVolume negative = VanDerWaalsVolume(0, 0, -1, 300, -24);
    EXPECT_FALSE(negative.converged);
    EXPECT_EQ(VanDerWaalsVolumeMessage(negative), failed);
    EXPECT_TRUE(VanDerWaalsVolume(3.640, 0.04267, 1, 300, 24.94353).converged);
}

TEST(ThermoFormulasTest, PromptsAndPresets) {
    const FormulaCommand& volume = *FindFormulaCommand(131);
    ASSERT_EQ(volume.dialogs.size(), 3u);
    EXPECT_EQ(volume.dialogs[0].first.label, "Konst. a in bar*l^2/mol^2 :");
    EXPECT_EQ(volume.dialogs[1].first.label, "Druck in bar :");
    EXPECT_TRUE(volume.dialogs[1].second.temperature);
    const double typed[] = {3.640, 0.04267, 1, 300};
    EXPECT_EQ(volume.dialogs[2].preset(std::span<const double>(typed)), "24.94353");
    EXPECT_FALSE(volume.dialogs[2].twoValues);
    EXPECT_EQ(volume.dialogs[2].title, "Startnäherung für V in l (V = RT/p)");
    const double noPressure[] = {0, 0, 0, 300};
    EXPECT_EQ(volume.dialogs[2].preset(std::span<const double>(noPressure)), "");

    EXPECT_EQ(FindFormulaCommand(133)->dialogs[0].first.label, "Konst. a in kPa*l^2/mol^2 :");
    EXPECT_EQ(FindFormulaCommand(109)->dialogs[3].preset({}), "0.987");
    EXPECT_TRUE(FindFormulaCommand(128)->massActionFirst);
    EXPECT_FALSE(FindFormulaCommand(127)->massActionFirst);
    EXPECT_EQ(FindFormulaCommand(132), nullptr);
}

TEST(ThermoFormulasTest, EveryTemperatureFieldIsMarked) {
    for (const FormulaCommand& command : FormulaCommands()) {
        for (const FormulaStep& dialog : command.dialogs) {
            const bool firstNamesKelvin =
                (dialog.twoValues ? dialog.first.label : dialog.title).find("in K ") != std::string::npos;
            EXPECT_EQ(dialog.first.temperature, firstNamesKelvin) << command.id << " " << dialog.title;
            if (dialog.twoValues) {
                EXPECT_EQ(dialog.second.temperature, dialog.second.label.find("in K ") != std::string::npos)
                    << command.id;
            }
        }
    }
    EXPECT_TRUE(CriticalPointStep().first.temperature);
    EXPECT_FALSE(TemperatureAccepted(0));
    EXPECT_FALSE(TemperatureAccepted(-10));
    EXPECT_TRUE(TemperatureAccepted(0.5));
}

TEST(ThermoFormulasTest, CoefficientsAtTheCriticalPoint) {
    const CriticalCoefficients coefficients = CoefficientsAtCriticalPoint(304.2, 7.39e6);
    EXPECT_DOUBLE_NEAR(coefficients.a, 27.0 / 64 * (8.31451 * 304.2) * (8.31451 * 304.2) / 7.39e6);
    EXPECT_DOUBLE_NEAR(coefficients.b, 8.31451 * 304.2 / (8 * 7.39e6));
    const auto lines = CriticalPointLines(coefficients);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Koeffizienten a,b im kritischen Punkt");
    EXPECT_EQ(lines[2], "a = 0.365200271 Pa*m^6/mol^2");
    EXPECT_EQ(lines[4], "b = 4.27820355548038E-05 m^3/mol");
    EXPECT_TRUE(coefficients.Finite());
    EXPECT_FALSE(CoefficientsAtCriticalPoint(304.2, 0).Finite());
}

}  // namespace
}  // namespace rtx
