// Balancing fuzzed equations: the first byte chooses the trial level and
// the seed of the helper columns, the rest is the equation. Every outcome
// is a known state code, every result is a checked balance, and where the
// full count through all combinations is small enough, the trial method
// finds exactly what that count finds, with the same level display. A first
// byte with its high bit set runs the trial at a high level, cancelled once
// its time budget is spent, so that no input can keep the search going.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "stoichiometry/balance.h"
#include "stoichiometry/balance_result.h"
#include "stoichiometry/trial_balance.h"
#include "support/trial_odometer.h"

namespace {

constexpr std::size_t kLargestInput = 200;
constexpr int kLargestLevel = 12;
constexpr double kLargestFullCount = 20000;
constexpr std::chrono::milliseconds kTrialBudget{100};

int LevelOf(std::uint8_t byte) {
    if ((byte & 0x80) == 0) return 1 + byte % kLargestLevel;
    return kLargestLevel + 1 + (byte & 0x7F) % (rtx::kMaxCoefficientLevel - kLargestLevel);
}

const rtx::ElementTable& Elements() {
    static const rtx::ElementTable elements = fuzz::StartElementTable();
    return elements;
}

bool IsBalanceCode(rtx::StateCode code) {
    using namespace rtx::state;
    switch (code) {
        case kOk:
        case kFirstCharacter:
        case kEmpty:
        case kWaterMissing:
        case kBrackets:
        case kNotSolvable:
        case kCapitalExpected:
        case kUnknownCharacter:
        case kUnknownElement:
        case kTrialMethod:
        case kElementsUnequal:
        case kTooManyElements:
        case kNoIntegerSolution:
        case kCountTooLarge:
        case kSeveralSolutions:
            return true;
        default:
            return false;
    }
}

double FullCount(int level, int species) {
    double count = 1;
    for (int s = 0; s < species; ++s) count *= level;
    return count;
}

void CheckTrial(const rtx::ElementBalances& balances, const rtx::SpeciesList& species, int level) {
    std::vector<int> shown;
    const auto start = std::chrono::steady_clock::now();
    const rtx::TrialResult result = rtx::CancellableTrialBalance(
        balances, level, [&shown](int first) { shown.push_back(first); },
        [start] { return std::chrono::steady_clock::now() - start > kTrialBudget; });
    std::optional<rtx::Coefficients> found;
    if (result.end == rtx::TrialEnd::Found) {
        found = result.coefficients;
        fuzz::Require(rtx::IsBalance(balances, *found));
        fuzz::Require(!rtx::BalancedEquationText(species, *found).empty());
    }
    fuzz::Require(result.end == rtx::TrialEnd::Found || result.coefficients.empty());
    if (result.end == rtx::TrialEnd::Cancelled) return;
    if (FullCount(level, balances.speciesCount) > kLargestFullCount) return;
    std::vector<int> counted;
    const std::optional<rtx::Coefficients> full =
        rtx::OdometerTrialBalance(balances, level, [&counted](int first) { counted.push_back(first); });
    fuzz::Require(found == full && shown == counted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > kLargestInput) return 0;
    const int level = LevelOf(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    rtx::SpeciesList species;
    if (rtx::SplitEquation(text, rtx::SplitMode::WholeEquation, species) != rtx::state::kOk) return 0;
    rtx::FormulaState formula;
    rtx::ElementBalances balances;
    rtx::Coefficients coefficients;
    const rtx::StateCode code =
        rtx::BalanceEquation(species, formula, Elements(), balances, coefficients, data[0]);
    fuzz::Require(IsBalanceCode(code));
    if (code == rtx::state::kOk) {
        fuzz::Require(rtx::IsBalance(balances, coefficients));
        fuzz::Require(!rtx::BalancedEquationText(species, coefficients).empty());
    }
    if (code == rtx::state::kTrialMethod) CheckTrial(balances, species, level);
    return 0;
}
