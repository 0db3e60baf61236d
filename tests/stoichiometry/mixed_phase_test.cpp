#include "stoichiometry/mixed_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

constexpr double kWater = 2 * 1.0079 + 15.9994;
constexpr double kEthanol = 2 * 12.011 + 6 * 1.0079 + 15.9994;

Mixture WaterAndEthanol() {
    Mixture mixture;
    mixture.substances[0].M = kWater;
    mixture.substances[0].m = 90.0;
    mixture.substances[1].M = kEthanol;
    mixture.substances[1].m = 46.0;
    return mixture;
}

TEST(MixedPhaseSolver, MassesAndMolarMassesGiveAmountsAndFractions) {
    Mixture mixture = WaterAndEthanol();
    SolveMixture(mixture);
    const Substance& water = mixture.substances[0];
    const Substance& ethanol = mixture.substances[1];
    const double n1 = 90.0 / kWater;
    const double n2 = 46.0 / kEthanol;
    EXPECT_DOUBLE_NEAR(mixture.mg, 136.0);
    EXPECT_DOUBLE_NEAR(water.n, n1);
    EXPECT_DOUBLE_NEAR(ethanol.n, n2);
    EXPECT_DOUBLE_NEAR(mixture.ng, n1 + n2);
    EXPECT_DOUBLE_NEAR(water.x, 100 * n1 / (n1 + n2));
    EXPECT_DOUBLE_NEAR(ethanol.x, 100 * n2 / (n1 + n2));
    EXPECT_DOUBLE_NEAR(water.w, 100 * 90.0 / 136.0);
    EXPECT_DOUBLE_NEAR(water.w + ethanol.w, 100.0);
    // Without densities no volume can be known.
    EXPECT_EQ(mixture.Vg, 0.0);
    EXPECT_EQ(mixture.pg, 0.0);
    for (const Substance& s : mixture.substances) {
        EXPECT_EQ(s.V, 0.0);
        EXPECT_EQ(s.p, 0.0);
        EXPECT_EQ(s.o, 0.0);
        EXPECT_EQ(s.c, 0.0);
        EXPECT_EQ(s.va, 0.0);
        EXPECT_EQ(s.beta, 0.0);
    }
}

TEST(MixedPhaseSolver, DensitiesAddVolumesFractionsAndConcentrations) {
    Mixture mixture = WaterAndEthanol();
    mixture.substances[0].p = 1.0;
    mixture.substances[1].p = 0.79;
    SolveMixture(mixture);
    const Substance& water = mixture.substances[0];
    const Substance& ethanol = mixture.substances[1];
    const double v2 = 46.0 / 0.79;
    const double vg = 90.0 + v2;
    EXPECT_DOUBLE_NEAR(water.V, 90.0);
    EXPECT_DOUBLE_NEAR(ethanol.V, v2);
    EXPECT_DOUBLE_NEAR(mixture.Vg, vg);
    EXPECT_DOUBLE_NEAR(mixture.pg, 136.0 / vg);
    EXPECT_DOUBLE_NEAR(water.o, 90.0 / vg);
    EXPECT_DOUBLE_NEAR(water.o + ethanol.o, 1.0);
    EXPECT_DOUBLE_NEAR(ethanol.va, 100 * v2 / vg);
    EXPECT_DOUBLE_NEAR(water.c, 90.0 / kWater / vg * 1000);
    EXPECT_DOUBLE_NEAR(ethanol.c, 46.0 / kEthanol / vg * 1000);
    EXPECT_DOUBLE_NEAR(ethanol.beta, 46.0 / vg * 1000);
}

// A named set of known values and what the solver must (not) find from them.
struct Expectation {
    const char* what;
    double Mixture::*total;  // or nullptr
    int substance;           // with quantity
    double Substance::*quantity;
    double value;  // 0 = stays undetermined
};

struct SolverCase {
    const char* name;
    void (*known)(Mixture&);
    std::vector<Expectation> expected;
};

TEST(MixedPhaseSolver, RelationsAndDifferencesFromTheirKnownValues) {
    const SolverCase cases[] = {
        {"mass fraction and total mass: differences only after the direct relations",
         [](Mixture& g) {
             g.substances[0].w = 40.0;
             g.mg = 200.0;
         },
         {{"m_1", nullptr, 0, &Substance::m, 80.0},
          {"w_2", nullptr, 1, &Substance::w, 60.0},
          {"m_2", nullptr, 1, &Substance::m, 120.0}}},
        {"the mixture's density is not a substance's density",
         [](Mixture& g) {
             g.mg = 200.0;
             g.Vg = 250.0;
             g.substances[0].m = 80.0;
         },
         {{"p_g", &Mixture::pg, 0, nullptr, 0.8},
          {"beta_1", nullptr, 0, &Substance::beta, 320.0},
          {"m_2", nullptr, 1, &Substance::m, 120.0},
          {"p_1 not invented", nullptr, 0, &Substance::p, 0.0},
          {"V_1 not invented", nullptr, 0, &Substance::V, 0.0},
          {"p_2 not invented", nullptr, 1, &Substance::p, 0.0},
          {"V_2 not invented", nullptr, 1, &Substance::V, 0.0}}},
        {"a whole volume fraction leaves the other undetermined and the solver ends",
         [](Mixture& g) { g.substances[0].o = 1.0; },
         {{"o_2", nullptr, 1, &Substance::o, 0.0}}},
        {"volume fractions complete each other",
         [](Mixture& g) { g.substances[0].o = 0.25; },
         {{"o_2", nullptr, 1, &Substance::o, 0.75}}},
        {"molarity from volume percent uses the substance's density",
         [](Mixture& g) {
             g.pg = 0.9;
             g.substances[0].va = 50.0;
             g.substances[0].p = 0.8;
             g.substances[0].M = kEthanol;
         },
         {{"c_1", nullptr, 0, &Substance::c, 0.5 * 0.8 / kEthanol * 1000}}},
        {"mass fraction from volume percents weighs by the densities",
         [](Mixture& g) {
             for (Substance& s : g.substances) s.va = 50.0;
             g.substances[0].p = 1.0;
             g.substances[1].p = 0.8;
             g.substances[0].M = kWater;
             g.substances[1].M = kEthanol;
         },
         {{"w_1", nullptr, 0, &Substance::w, 100 * 50.0 / 90.0},
          {"w_2", nullptr, 1, &Substance::w, 100 * 40.0 / 90.0},
          {"p_g", &Mixture::pg, 0, nullptr, 0.9}}},
        {"volume fractions with molar masses alone give no mass fraction",
         [](Mixture& g) {
             g.substances[0].o = 0.5;
             g.substances[0].M = kWater;
             g.substances[1].M = kEthanol;
         },
         {{"o_2", nullptr, 1, &Substance::o, 0.5},
          {"w_1", nullptr, 0, &Substance::w, 0.0},
          {"w_2", nullptr, 1, &Substance::w, 0.0}}},
        {"molar mass from mass concentration and molarity",
         [](Mixture& g) {
             g.substances[1].beta = 92.0;
             g.substances[1].c = 2.0;
         },
         {{"M_2", nullptr, 1, &Substance::M, 46.0}}},
        {"a difference that comes to 0 determines nothing",
         [](Mixture& g) {
             g.mg = 50.0;
             g.substances[0].m = 50.0;
         },
         {{"m_2", nullptr, 1, &Substance::m, 0.0}, {"w_1", nullptr, 0, &Substance::w, 100.0}}},
        {"an infinite input determines no infinite or undefined value",
         [](Mixture& g) {
             g.substances[0].m = HUGE_VAL;
             g.substances[1].m = 10.0;
             g.substances[0].n = HUGE_VAL;
         },
         {{"M_1", nullptr, 0, &Substance::M, 0.0}, {"m_g", &Mixture::mg, 0, nullptr, 0.0}}},
    };
    for (const SolverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mixture mixture;
        c.known(mixture);
        SolveMixture(mixture);
        for (const Expectation& e : c.expected) {
            SCOPED_TRACE(e.what);
            const double found = e.total
                                     ? mixture.*e.total
                                     : mixture.substances[static_cast<std::size_t>(e.substance)].*e.quantity;
            if (e.value == 0.0) {
                EXPECT_EQ(found, 0.0);
            } else {
                EXPECT_DOUBLE_NEAR(found, e.value);
            }
        }
    }
}

TEST(MixedPhaseSolver, NothingKnownLeavesEveryValueUndetermined) {
    Mixture mixture;
    SolveMixture(mixture);
    EXPECT_EQ(mixture.mg + mixture.Vg + mixture.pg + mixture.ng, 0.0);
    for (const Substance& s : mixture.substances) {
        for (double Substance::*q : kQuantities) EXPECT_EQ(s.*q, 0.0);
    }
}

}  // namespace
}  // namespace rtx
