// The trial method on a set of equations: the full count through every
// combination against the search that derives coefficients from the element
// balances. Both must give the same balances and the same level display.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "stoichiometry/balance.h"
#include "stoichiometry/trial_balance.h"
#include "support/trial_odometer.h"

namespace {

struct TrialCase {
    std::string equation;
    int level;
    rtx::ElementBalances balances;
};

// Equations with more species than elements, the last one without a
// balance up to its level: its carbon needs the coefficient 9.
std::vector<TrialCase> MakeCases() {
    std::vector<TrialCase> cases = {
        {"H2 + O2 = H2O", 5, {}},
        {"Fe2O3 + C = Fe + CO2", 5, {}},
        {"C6H12O6 + O2 = CO2 + H2O", 6, {}},
        {"Cu + HNO3 = Cu(NO3)2 + NO + H2O", 8, {}},
        {"KMnO4 + HCl = KCl + MnCl2 + Cl2 + H2O", 16, {}},
        {"C + H2 + O2 + N2 + S + P + Cl2 + Na = C9H2O2N2SPCl2Na", 8, {}},
    };
    rtx::ElementTable elements;
    rtx::LoadElementSymbols(elements);
    rtx::InitElementTable(elements);
    rtx::FormulaState formula;
    for (TrialCase& c : cases) {
        rtx::SpeciesList species;
        rtx::Coefficients unused;
        if (rtx::SplitEquation(c.equation, rtx::SplitMode::WholeEquation, species) != rtx::state::kOk ||
            rtx::BalanceEquation(species, formula, elements, c.balances, unused, 1) !=
                rtx::state::kTrialMethod) {
            std::fprintf(stderr, "not a trial case: %s\n", c.equation.c_str());
            std::abort();
        }
    }
    return cases;
}

const std::vector<TrialCase>& Cases() {
    static const std::vector<TrialCase> cases = MakeCases();
    return cases;
}

struct Outcome {
    std::optional<rtx::Coefficients> found;
    std::vector<int> shown;
};

template <typename Search>
Outcome RunCase(Search search, const TrialCase& c) {
    Outcome outcome;
    outcome.found = search(c.balances, c.level, [&outcome](int first) { outcome.shown.push_back(first); });
    return outcome;
}

void AssertSameResults() {
    for (const TrialCase& c : Cases()) {
        const Outcome full = RunCase(rtx::OdometerTrialBalance, c);
        const Outcome fast = RunCase(rtx::TrialBalance, c);
        if (full.found != fast.found || full.shown != fast.shown) {
            std::fprintf(stderr, "different results for %s\n", c.equation.c_str());
            std::abort();
        }
        std::printf("%-55s level %2d: %s\n", c.equation.c_str(), c.level,
                    full.found ? "balanced" : "no balance");
    }
}

template <typename Search>
void RunSet(benchmark::State& state, Search search) {
    for (auto _ : state) {
        for (const TrialCase& c : Cases()) benchmark::DoNotOptimize(RunCase(search, c));
    }
}

void BM_OdometerTrialBalance(benchmark::State& state) { RunSet(state, rtx::OdometerTrialBalance); }
void BM_TrialBalance(benchmark::State& state) { RunSet(state, rtx::TrialBalance); }

BENCHMARK(BM_OdometerTrialBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    AssertSameResults();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
