#include "stoichiometry/balance.h"

#include <gtest/gtest.h>

#include <string>

#include "stoichiometry/balance_random.h"
#include "stoichiometry/balance_result.h"

namespace rtx {
namespace {

class BalanceTest : public ::testing::Test {
protected:
    BalanceTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }

    // The code of balancing `equation`, and the balanced text on success.
    StateCode Balance(const std::string& equation, std::string& balanced) {
        SpeciesList species;
        const StateCode split = SplitEquation(equation, SplitMode::WholeEquation, species);
        if (split != state::kOk) return split;
        Coefficients coefficients;
        const StateCode code = BalanceEquation(species, formula, elements, balances, coefficients, seed);
        balanced = code == state::kOk ? BalancedEquationText(species, coefficients) : "";
        return code;
    }

    ElementTable elements;
    FormulaState formula;
    ElementBalances balances;
    unsigned seed = 1;
};

struct BalanceCase {
    const char* name;
    std::string equation;
    StateCode code;
    std::string balanced;
};

TEST_F(BalanceTest, MatrixMethod) {
    const BalanceCase cases[] = {
        {"all coefficients 1", "CaCO3 = CaO + CO2", state::kOk, "CaCO3=CaO+CO2"},
        {"doubling after the multiplier", "KClO3 = KCl + O2", state::kOk, "2KClO3=2KCl+3O2"},
        {"helper column for more elements than species", "CuSO4*5H2O = CuSO4 + H2O", state::kOk,
         "CuSO4*5H2O=CuSO4+5H2O"},
        {"multiplier from a fraction", "NaHCO3 = Na2CO3 + H2CO3", state::kOk, "2NaHCO3=Na2CO3+H2CO3"},
        {"coefficient 2 found directly", "NH4NO3 = N2O + H2O", state::kOk, "NH4NO3=N2O+2H2O"},
        {"two species, two elements", "Na + Cl2 = NaCl", state::kTrialMethod, ""},
        {"more species than elements", "H2 + O2 = H2O", state::kTrialMethod, ""},
        {"one-sided element replaced by the trial code", "H2 + O2 = H2O + N2", state::kTrialMethod, ""},
        {"one-sided elements", "H2 = O2", state::kElementsUnequal, ""},
        {"one-sided element", "NaCl = Na", state::kElementsUnequal, ""},
        {"one-sided element with a helper column", "NaClO = NaCl", state::kElementsUnequal, ""},
        {"unbalanceable, solved but not a balance", "NaCl = Na2Cl", state::kNotSolvable, ""},
        {"unbalanceable, scaled to ones", "H2O = H2O2", state::kNotSolvable, ""},
        {"no integer scaling and no positive balance", "NaClO + NaCl = NaClO2", state::kNoIntegerSolution,
         ""},
        {"ten species with several solutions", "H+H+H+H+H+H+H+H+H=H", state::kSeveralSolutions, ""},
        {"ten elements, balanced exactly", "HHeLiBeBCNOFNe = HHeLiBeBCNOFNe", state::kOk,
         "HHeLiBeBCNOFNe=HHeLiBeBCNOFNe"},
        {"formula error of a species", "H2 + Xx = H2Xx", state::kUnknownElement, ""},
        {"nothing to balance", "=", state::kNotSolvable, ""},
    };
    for (const BalanceCase& c : cases) {
        std::string balanced;
        EXPECT_EQ(Balance(c.equation, balanced), c.code) << c.name;
        EXPECT_EQ(balanced, c.balanced) << c.name;
    }
}

TEST_F(BalanceTest, HelperColumnsGiveTheSameBalanceForEverySeed) {
    for (seed = 0; seed < 200; ++seed) {
        std::string balanced;
        EXPECT_EQ(Balance("CuSO4*5H2O = CuSO4 + H2O", balanced), state::kOk) << "seed " << seed;
        EXPECT_EQ(balanced, "CuSO4*5H2O=CuSO4+5H2O") << "seed " << seed;
        const StateCode unbalanceable = Balance("NaClO = Na2ClO", balanced);
        EXPECT_TRUE(unbalanceable == state::kNotSolvable || unbalanceable == state::kNoIntegerSolution)
            << "seed " << seed << " code " << int{unbalanceable} << " " << balanced;
    }
}

TEST_F(BalanceTest, LeavesTheElementBalancesForTheTrialMethod) {
    std::string balanced;
    ASSERT_EQ(Balance("Fe2O3 + C = Fe + CO2", balanced), state::kTrialMethod);
    EXPECT_EQ(balances.speciesCount, 4);
    EXPECT_EQ(balances.elementCount, 3);
    // Rows in slot order: C, O, Fe; products negative.
    EXPECT_EQ(balances.counts[1][2], 1);
    EXPECT_EQ(balances.counts[1][4], -1);
    EXPECT_EQ(balances.counts[2][1], 3);
    EXPECT_EQ(balances.counts[2][4], -2);
    EXPECT_EQ(balances.counts[3][1], 2);
    EXPECT_EQ(balances.counts[3][3], -1);
}

TEST(IsBalanceTest, ChecksEveryElementAndCoefficient) {
    ElementBalances balances;
    balances.speciesCount = 3;
    balances.elementCount = 2;
    balances.counts[1] = {0, 2, 0, -2};  // H2 + O2 = H2O
    balances.counts[2] = {0, 0, 2, -1};
    const struct {
        const char* name;
        Coefficients coefficients;
        bool balance;
    } cases[] = {
        {"balanced", {2, 1, 2}, true},
        {"scaled balance", {4, 2, 4}, true},
        {"unbalanced", {1, 1, 1}, false},
        {"zero coefficients", {0, 0, 0}, false},
        {"negative coefficients", {-2, -1, -2}, false},
        {"too few coefficients", {2, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsBalance(balances, c.coefficients), c.balance) << c.name;
}

}  // namespace
}  // namespace rtx
