#include "stoichiometry/exact_balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "stoichiometry/balance_random.h"
#include "stoichiometry/balance_result.h"

namespace rtx {
namespace {

class ExactBalanceTest : public ::testing::Test {
protected:
    ExactBalanceTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }

    // The code of balancing `equation`, and the balanced text on success.
    StateCode Balance(const std::string& equation, std::string& balanced) {
        SpeciesList species;
        const StateCode split = SplitEquation(equation, SplitMode::WholeEquation, species);
        if (split != state::kOk) return split;
        Coefficients coefficients;
        const StateCode code = BalanceEquation(species, formula, elements, balances, coefficients, 1);
        balanced = code == state::kOk ? BalancedEquationText(species, coefficients) : "";
        return code;
    }

    ElementTable elements;
    FormulaState formula;
    ElementBalances balances;
};

struct EquationCase {
    const char* name;
    std::string equation;
    StateCode code;
    std::string balanced;
};

TEST_F(ExactBalanceTest, BalancesWhatTheMatrixMethodRefuses) {
    const EquationCase cases[] = {
        {"dependent rows after the fixed coefficient", "CuSO4 + Fe = FeSO4 + Cu", state::kOk,
         "CuSO4+Fe=FeSO4+Cu"},
        {"dependent rows, hydrogen", "Zn + H2SO4 = ZnSO4 + H2", state::kOk, "Zn+H2SO4=ZnSO4+H2"},
        {"multiplier 3 the doubling cannot reach", "C4H8 = C3H6", state::kOk, "3C4H8=4C3H6"},
        {"single precision misses the integers", "Al2(SO4)3 + Ca(OH)2 = Al(OH)3 + CaSO4", state::kOk,
         "Al2(SO4)3+3Ca(OH)2=2Al(OH)3+3CaSO4"},
        {"thiosulfate and iodine", "Na2S2O3 + I2 = NaI + Na2S4O6", state::kOk, "2Na2S2O3+I2=2NaI+Na2S4O6"},
        {"ten elements in two species", "HHeLiBeBCNOFNe = HHeLiBeBCNOFNe", state::kOk,
         "HHeLiBeBCNOFNe=HHeLiBeBCNOFNe"},
        {"eleven species and ten elements",
         "H2 + O2 + N2 + C + S + P + Cl2 + F2 + Br2 + I2 = H4O2N2C3SPCl2F2Br2I2", state::kOk,
         "2H2+O2+N2+3C+S+P+Cl2+F2+Br2+I2=H4O2N2C3SPCl2F2Br2I2"},
        {"fifteen species", "H2+H2+H2+H2+H2+H2+H2+O2+O2+O2+O2+O2+O2+O2=H2O", state::kSeveralSolutions, ""},
    };
    for (const EquationCase& c : cases) {
        std::string balanced;
        EXPECT_EQ(Balance(c.equation, balanced), c.code) << c.name;
        EXPECT_EQ(balanced, c.balanced) << c.name;
    }
}

TEST_F(ExactBalanceTest, KeepsTheRefusalWithoutOnePositiveBalance) {
    const EquationCase cases[] = {
        {"no solution but zeros", "NaCl = Na2Cl", state::kNotSolvable, ""},
        {"no solution, matrix code kept", "NaClO = Na2ClO", state::kNoIntegerSolution, ""},
        {"one solution with a negative coefficient", "NaClO + NaCl = NaClO2", state::kNoIntegerSolution, ""},
        {"coefficient above 32767", "H32767ON = H + O32767N32767", state::kNotSolvable, ""},
        {"several solutions: the trial method", "NaCl + KBr = NaKClBr + Na2K2Cl2Br2", state::kTrialMethod,
         ""},
        {"ten species, several solutions", "H+H+H+H+H+H+H+H+H=H", state::kSeveralSolutions, ""},
        {"ten elements, no solution", "HHeLiBeBCNOFNe = HHeLiBeBCNOFNe2", state::kTooManyElements, ""},
        {"ten elements, one on one side only", "HHeLiBeBCNOFNe = HHeLiBeBCNOF", state::kTooManyElements, ""},
    };
    for (const EquationCase& c : cases) {
        std::string balanced;
        EXPECT_EQ(Balance(c.equation, balanced), c.code) << c.name;
        EXPECT_EQ(balanced, c.balanced) << c.name;
    }
}

ElementBalances BalancesOfRows(const std::vector<std::vector<int>>& rows) {
    ElementBalances balances;
    balances.elementCount = static_cast<int>(rows.size());
    balances.speciesCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t s = 0; s < rows[r].size(); ++s) balances.counts[r + 1][s + 1] = rows[r][s];
    }
    return balances;
}

TEST(BalanceExactlyTest, ClassifiesTheSolutions) {
    const struct {
        const char* name;
        std::vector<std::vector<int>> rows;
        ExactOutcome outcome;
        Coefficients coefficients;
    } cases[] = {
        {"smallest integer form", {{4, -6}, {8, -12}}, ExactOutcome::Balanced, {3, 2}},
        {"all of one sign turned positive", {{-2, 1, 0}, {0, -2, 1}}, ExactOutcome::Balanced, {1, 2, 4}},
        {"a zero coefficient", {{1, 0, -1}, {0, 1, 0}}, ExactOutcome::NotPositive, {}},
        {"mixed signs", {{1, 1, -1}, {1, 2, -1}}, ExactOutcome::NotPositive, {}},
        {"only zeros", {{1, -2}, {1, -1}}, ExactOutcome::NoSolution, {}},
        {"two free columns", {{1, 1, -1}}, ExactOutcome::Several, {}},
        {"largest coefficient", {{1, -32767}}, ExactOutcome::Balanced, {32767, 1}},
        {"beyond 16 bits", {{32767, -1, 0}, {1, 0, -32767}}, ExactOutcome::TooLarge, {}},
        {"no species", {}, ExactOutcome::NoSolution, {}},
    };
    for (const auto& c : cases) {
        const ExactBalance exact = BalanceExactly(BalancesOfRows(c.rows));
        EXPECT_EQ(exact.outcome, c.outcome) << c.name;
        EXPECT_EQ(exact.coefficients, c.coefficients) << c.name;
    }
}

// Equations with at least as many elements as species, built around a known
// balance: every element row is closed by the last product, whose
// coefficient is 1.
class EquationGenerator {
public:
    explicit EquationGenerator(unsigned seed) : random_(seed) {}

    std::string Next() {
        for (;;) {
            const int species = Uniform(2, 6);
            const int educts = Uniform(1, species - 1);
            const int elementCount = Uniform(species, 8);
            std::vector<int> coefficient(static_cast<std::size_t>(species));
            for (int s = 0; s + 1 < species; ++s) coefficient[static_cast<std::size_t>(s)] = Uniform(1, 4);
            coefficient.back() = 1;
            std::vector<std::string> formulas(static_cast<std::size_t>(species));
            bool usable = true;
            for (int e = 0; e < elementCount && usable; ++e) {
                int residual = 0;
                for (int s = 0; s + 1 < species; ++s) {
                    const int count = Uniform(0, 3);
                    residual += (s < educts ? 1 : -1) * count * coefficient[static_cast<std::size_t>(s)];
                    Append(formulas[static_cast<std::size_t>(s)], kSymbols[static_cast<std::size_t>(e)],
                           count);
                }
                usable = residual > 0;
                Append(formulas.back(), kSymbols[static_cast<std::size_t>(e)], residual);
            }
            if (!usable) continue;
            if (std::any_of(formulas.begin(), formulas.end(), [](const std::string& f) { return f.empty(); }))
                continue;
            std::string equation;
            for (int s = 0; s < species; ++s) {
                if (s > 0) equation += s == educts ? " = " : " + ";
                equation += formulas[static_cast<std::size_t>(s)];
            }
            return equation;
        }
    }

private:
    static constexpr std::array<const char*, 8> kSymbols = {"H", "C", "N", "O", "Na", "S", "Cl", "K"};

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    static void Append(std::string& formula, const char* symbol, int count) {
        if (count <= 0) return;
        formula += symbol;
        if (count > 1) formula += std::to_string(count);
    }

    std::mt19937 random_;
};

TEST_F(ExactBalanceTest, AgreesWithTheMatrixMethodWhereverThatSucceeds) {
    EquationGenerator generator(20261223);
    int matrixBalanced = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::string equation = generator.Next();
        SpeciesList species;
        ASSERT_EQ(SplitEquation(equation, SplitMode::WholeEquation, species), state::kOk) << equation;
        Coefficients unused;
        const StateCode code = BalanceEquation(species, formula, elements, balances, unused, 1);
        if (code == state::kElementsUnequal) continue;  // an element drawn for one side only
        const ExactBalance exact = BalanceExactly(balances);
        ASSERT_NE(exact.outcome, ExactOutcome::NoSolution) << equation;
        ASSERT_NE(exact.outcome, ExactOutcome::NotPositive) << equation;
        Coefficients matrix;
        if (BalanceByMatrix(balances, matrix, 1) == state::kOk) {
            ++matrixBalanced;
            EXPECT_TRUE(IsBalance(balances, matrix)) << equation;
            if (exact.outcome == ExactOutcome::Balanced) {
                EXPECT_EQ(matrix, exact.coefficients) << equation;
            }
        } else if (exact.outcome == ExactOutcome::Balanced) {
            std::string balanced;
            EXPECT_EQ(Balance(equation, balanced), state::kOk) << equation;
            EXPECT_EQ(balanced, BalancedEquationText(species, exact.coefficients)) << equation;
        }
    }
    EXPECT_GT(matrixBalanced, 500);
}

}  // namespace
}  // namespace rtx
