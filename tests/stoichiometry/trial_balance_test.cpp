#include "stoichiometry/trial_balance.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "stoichiometry/balance_result.h"
#include "support/trial_odometer.h"

namespace rtx {
namespace {

class TrialBalanceTest : public ::testing::Test {
protected:
    TrialBalanceTest() {
        LoadElementSymbols(elements);
        InitElementTable(elements);
    }

    // The element balances of an equation with more species than elements.
    ElementBalances BalancesOf(const std::string& equation) {
        EXPECT_EQ(SplitEquation(equation, SplitMode::WholeEquation, species), state::kOk);
        Coefficients unused;
        ElementBalances balances;
        EXPECT_EQ(BalanceEquation(species, formula, elements, balances, unused, 1), state::kTrialMethod)
            << equation;
        return balances;
    }

    ElementTable elements;
    FormulaState formula;
    SpeciesList species;
};

struct TrialCase {
    const char* name;
    std::string equation;
    int level;
    std::string balanced;  // empty: no balance up to the level
    std::vector<int> levelsShown;
};

TEST_F(TrialBalanceTest, FindsTheFirstBalanceInCountingOrder) {
    const TrialCase cases[] = {
        {"water", "H2 + O2 = H2O", 5, "2H2+O2=2H2O", {2}},
        {"iron oxide and carbon", "Fe2O3 + C = Fe + CO2", 5, "2Fe2O3+3C=4Fe+3CO2", {2}},
        {"two products of one pair of elements", "H2 + O2 = H2O + H2O2", 5, "3H2+2O2=2H2O+H2O2", {2, 3}},
        {"level 1 finds only ones", "CO + O = CO2", 1, "CO+O=CO2", {}},
        {"level 1 misses coefficients above 1", "H2 + O2 = H2O", 1, "", {}},
        {"level too low", "Fe2O3 + C = Fe + CO2", 3, "", {2, 3, 1}},
        {"element on one side only", "H2 + O2 = H2O + N2", 5, "", {2, 3, 4, 5, 1}},
    };
    for (const TrialCase& c : cases) {
        const ElementBalances balances = BalancesOf(c.equation);
        std::vector<int> shown;
        const std::optional<Coefficients> found =
            TrialBalance(balances, c.level, [&shown](int first) { shown.push_back(first); });
        EXPECT_EQ(found ? BalancedEquationText(species, *found) : "", c.balanced) << c.name;
        EXPECT_EQ(shown, c.levelsShown) << c.name;
    }
}

TEST_F(TrialBalanceTest, SearchesEachReachableStateOnce) {
    // 2 x (sum of eight coefficients) = 999 x c9 has no solution, but a plain
    // search runs through nearly all 99^8 combinations to learn that.
    const ElementBalances balances = BalancesOf("H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 = H999");
    std::vector<int> shown;
    EXPECT_FALSE(
        TrialBalance(balances, kMaxCoefficientLevel, [&shown](int first) { shown.push_back(first); }));
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kMaxCoefficientLevel));
    EXPECT_EQ(shown.front(), 2);
    EXPECT_EQ(shown[shown.size() - 2], kMaxCoefficientLevel);
    EXPECT_EQ(shown.back(), 1);
}

TEST_F(TrialBalanceTest, OneSolutionIsAnsweredWithoutASearch) {
    int polls = 0;
    std::vector<int> shown;
    const TrialResult result = CancellableTrialBalance(
        BalancesOf("Fe2O3 + C = Fe + CO2"), 5, [&shown](int first) { shown.push_back(first); },
        [&polls] { return ++polls > 0; });
    EXPECT_EQ(result.end, TrialEnd::Found);
    EXPECT_EQ(BalancedEquationText(species, result.coefficients), "2Fe2O3+3C=4Fe+3CO2");
    EXPECT_EQ(shown, std::vector<int>{2});
    EXPECT_EQ(polls, 0);
}

TEST_F(TrialBalanceTest, APollSayingSoCancelsTheSearch) {
    // Nine species of three elements: six independent solutions and 99^9
    // combinations, far more than the search gets through in any patience.
    const ElementBalances balances =
        BalancesOf("Fe25Mg2 + Fe3Mg21Cl8 + Mg3ClFe12 = Fe26 + Fe9 + Cl + Mg6Cl5Fe4 + Mg3Cl6Fe6 + MgCl15");
    const struct {
        const char* name;
        int cancellingPoll;
    } cases[] = {{"at the start", 1}, {"while it runs", 3}};
    for (const auto& c : cases) {
        int polls = 0;
        std::vector<int> shown;
        const TrialResult result = CancellableTrialBalance(
            balances, kMaxCoefficientLevel, [&shown](int first) { shown.push_back(first); },
            [&polls, &c] { return ++polls == c.cancellingPoll; });
        EXPECT_EQ(result.end, TrialEnd::Cancelled) << c.name;
        EXPECT_TRUE(result.coefficients.empty()) << c.name;
        EXPECT_EQ(polls, c.cancellingPoll) << c.name;
        if (c.cancellingPoll == 1) {
            EXPECT_TRUE(shown.empty()) << c.name;
        }
    }
}

// Element balances with random entries; small entries give many balances,
// large ones make the elimination outgrow its bound.
ElementBalances RandomBalances(std::mt19937& random, int species, int elements, int largest) {
    std::uniform_int_distribution<int> entry(-largest, largest);
    ElementBalances balances;
    balances.speciesCount = species;
    balances.elementCount = elements;
    for (int r = 1; r <= elements; ++r) {
        for (int s = 1; s <= species; ++s) balances.counts[r][s] = entry(random);
    }
    return balances;
}

// Rows built to hold one known balance, so that a search has something to find.
ElementBalances BalancesWithSolution(std::mt19937& random, int species, int elements, int level) {
    std::uniform_int_distribution<int> entry(-4, 4);
    std::uniform_int_distribution<int> coefficient(1, level);
    std::vector<int> solution(static_cast<std::size_t>(species + 1));
    for (int s = 1; s <= species; ++s) solution[static_cast<std::size_t>(s)] = coefficient(random);
    ElementBalances balances;
    balances.speciesCount = species;
    balances.elementCount = elements;
    for (int r = 1; r <= elements; ++r) {
        int sum = 0;
        for (int s = 1; s < species; ++s) {
            balances.counts[r][s] = entry(random);
            sum += balances.counts[r][s] * solution[static_cast<std::size_t>(s)];
        }
        // Scale the row so that the last species can close it.
        const int last = solution[static_cast<std::size_t>(species)];
        for (int s = 1; s < species; ++s) balances.counts[r][s] *= last;
        balances.counts[r][species] = -sum;
    }
    return balances;
}

struct SearchRun {
    std::optional<Coefficients> found;
    std::vector<int> shown;
};

template <typename Search>
SearchRun RunSearch(Search search, const ElementBalances& balances, int level) {
    SearchRun run;
    run.found = search(balances, level, [&run](int first) { run.shown.push_back(first); });
    return run;
}

void ExpectSameAsOdometer(const ElementBalances& balances, int level, const std::string& what) {
    const SearchRun fast = RunSearch(TrialBalance, balances, level);
    const SearchRun full = RunSearch(OdometerTrialBalance, balances, level);
    EXPECT_EQ(fast.found, full.found) << what;
    EXPECT_EQ(fast.shown, full.shown) << what;
    if (fast.found) {
        EXPECT_TRUE(IsBalance(balances, *fast.found)) << what;
    }
}

TEST(TrialBalanceAgreementTest, SameResultAndLevelsAsTheFullCount) {
    std::mt19937 random(20240611);
    const struct {
        const char* name;
        int largest;
    } entrySizes[] = {{"small entries", 3}, {"large entries", 32767}};
    for (const auto& size : entrySizes) {
        for (int round = 0; round < 300; ++round) {
            const int species = 2 + round % 4;
            const int elements = 1 + round % (species - 1);
            const int level = 1 + round % 5;
            ExpectSameAsOdometer(RandomBalances(random, species, elements, size.largest), level,
                                 std::string(size.name) + " round " + std::to_string(round));
        }
    }
    for (int round = 0; round < 300; ++round) {
        const int species = 2 + round % 5;
        const int elements = 1 + round % (species - 1);
        const int level = 2 + round % 4;
        ExpectSameAsOdometer(BalancesWithSolution(random, species, elements, level), level,
                             "with a solution, round " + std::to_string(round));
    }
}

TEST(TrialBalanceAgreementTest, RowsOfZerosAndEmptySpecies) {
    ElementBalances noRows;
    noRows.speciesCount = 3;
    ExpectSameAsOdometer(noRows, 4, "no element rows");
    ElementBalances emptySpecies;
    emptySpecies.speciesCount = 3;
    emptySpecies.elementCount = 1;
    emptySpecies.counts[1] = {0, 2, -1, 0};  // species 3 holds no element
    ExpectSameAsOdometer(emptySpecies, 4, "species without elements");
    ElementBalances onlyFirst;
    onlyFirst.speciesCount = 2;
    onlyFirst.elementCount = 1;
    onlyFirst.counts[1] = {0, 1, 0};  // only species 1: never balanced
    ExpectSameAsOdometer(onlyFirst, 4, "element in the first species only");
}

TEST(TrialBalanceAgreementTest, LevelBeyondTheLimitCountsAsTheLimit) {
    ElementBalances balances;
    balances.speciesCount = 2;
    balances.elementCount = 1;
    balances.counts[1] = {0, 1, -kMaxCoefficientLevel};
    const SearchRun run = RunSearch(TrialBalance, balances, 1000);
    EXPECT_EQ(run.found, (Coefficients{kMaxCoefficientLevel, 1}));
}

}  // namespace
}  // namespace rtx
