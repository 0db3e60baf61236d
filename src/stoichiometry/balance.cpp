#include "stoichiometry/balance.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "stoichiometry/balance_random.h"
#include "stoichiometry/exact_balance.h"

namespace rtx {

namespace {

constexpr float kProductFactor = -1.0f;
constexpr double kMultiplierOffset = 1e-7;
constexpr double kIntegerTolerance = 1e-5;
constexpr double kScalingOffset = 0.001;
constexpr int kMultiplierBound = 150;
constexpr int kRandomRange = 50;
constexpr int kRandomModulus = 32768;
constexpr unsigned kLargestMultiplier = 255;  // the multiplier is 8 bits wide
// Single precision can miss a balance for an unlucky fill of the helper
// columns (a few fills in a thousand); the next fill finds it.
constexpr int kHelperFillAttempts = 8;

StateCode ParseSpecies(const SpeciesList& species, FormulaState& formula, const ElementTable& elements,
                       std::vector<AtomCounts>& counts) {
    for (const Species& one : species) {
        ParseFormula(formula, elements, one.formula);
        if (formula.stateCode != state::kOk) return formula.stateCode;
        counts.push_back(formula.atomCounts);
    }
    return state::kOk;
}

// Steps 2 to 4: the occurring elements in slot order become the rows. An
// element on one side only is reported, but the rows are still built.
StateCode SurveyElements(const SpeciesList& species, const std::vector<AtomCounts>& counts,
                         ElementBalances& balances) {
    balances = {};
    balances.speciesCount = static_cast<int>(species.size());
    StateCode code = state::kOk;
    std::vector<int> rowSlots;
    for (int slot = 1; slot <= kElementSlots; ++slot) {
        bool onEductSide = false;
        bool onProductSide = false;
        for (std::size_t s = 0; s < species.size(); ++s) {
            if (counts[s].count[slot] == 0) continue;
            (species[s].side == Side::Educt ? onEductSide : onProductSide) = true;
        }
        if (!onEductSide && !onProductSide) continue;
        rowSlots.push_back(slot);
        if (onEductSide != onProductSide) code = state::kElementsUnequal;
    }
    balances.elementCount = static_cast<int>(rowSlots.size());
    for (std::size_t r = 0; r < rowSlots.size(); ++r) {
        for (std::size_t s = 0; s < species.size(); ++s) {
            const int count = counts[s].count[rowSlots[r]];
            balances.counts[r + 1][s + 1] = species[s].side == Side::Educt ? count : -count;
        }
    }
    if (balances.elementCount > kMaxBalanceSpecies || balances.speciesCount > kMaxBalanceSpecies) {
        return state::kTooManyElements;
    }
    return code;
}

BalanceMatrix MatrixOf(const ElementBalances& balances) {
    BalanceMatrix matrix{};
    for (int r = 1; r <= balances.elementCount; ++r) {
        for (int s = 1; s <= balances.speciesCount; ++s) {
            const int count = balances.counts[r][s];
            matrix[r][s] =
                count < 0 ? kProductFactor * static_cast<float>(-count) : static_cast<float>(count);
        }
    }
    return matrix;
}

// Helper unknowns make the system square; they come out 0 when the
// equation balances.
void FillHelperColumns(BalanceMatrix& matrix, int speciesCount, int elementCount, RandomNumbers& random) {
    for (int c = speciesCount + 1; c <= elementCount; ++c) {
        for (int r = 1; r < elementCount; ++r) {
            matrix[r][c] = static_cast<float>(random.Next() * kRandomRange / kRandomModulus + 1);
        }
    }
    matrix[elementCount][elementCount] = 1.0f;
}

// Moves the first non-zero entry of the last row to the right-hand side.
// The element rows being dependent, this fixes that species' coefficient
// to 1.
void FixOneCoefficient(BalanceMatrix& matrix, int elementCount) {
    for (int c = 1; c < elementCount; ++c) {
        if (matrix[elementCount][c] == 0.0f) continue;
        matrix[elementCount][kRightHandSide] = -matrix[elementCount][c];
        matrix[elementCount][c] = 0.0f;
        return;
    }
}

float SmallestValue(const SolutionVector& x, int n) {
    float smallest = static_cast<float>(x[1]);
    for (int k = 1; k <= n; ++k) {
        if (x[k] < smallest) smallest = static_cast<float>(x[k]);
    }
    return smallest;
}

// The first multiplier that makes the smallest value a whole number.
std::optional<unsigned> FindMultiplier(float smallest) {
    for (int m = 1; m < kMultiplierBound; ++m) {
        const float scaled = smallest * static_cast<float>(m);
        if (std::fabs(std::trunc(scaled + kMultiplierOffset) - scaled) <= kIntegerTolerance) {
            return static_cast<unsigned>(m);
        }
    }
    return std::nullopt;
}

bool ScalesToWholeNumbers(const SolutionVector& x, int n, unsigned q) {
    for (int k = 1; k <= n; ++k) {
        const double scaled = x[k] * q;
        if (!(std::fabs(std::trunc(scaled + kScalingOffset) - scaled) <= kIntegerTolerance)) return false;
    }
    return true;
}

// Doubles the multiplier until every value is a whole number; a multiplier
// that would no longer fit its 8 bits ends the search.
std::optional<unsigned> FindScaling(const SolutionVector& x, int n, unsigned multiplier) {
    for (unsigned q = multiplier; q <= kLargestMultiplier; q *= 2) {
        if (ScalesToWholeNumbers(x, n, q)) return q;
    }
    return std::nullopt;
}

// The species' coefficients; nothing when a coefficient leaves the 16-bit
// range or is below 1, or a helper unknown is not 0.
std::optional<Coefficients> ScaledCoefficients(const SolutionVector& x, int speciesCount, int elementCount,
                                               unsigned q) {
    Coefficients coefficients;
    for (int k = 1; k <= elementCount; ++k) {
        const double value = std::trunc(x[k] * q + kScalingOffset);
        if (k > speciesCount) {
            if (value != 0.0) return std::nullopt;
        } else if (value >= 1.0 && value <= kMaxCoefficient) {
            coefficients.push_back(static_cast<int>(value));
        } else {
            return std::nullopt;
        }
    }
    return coefficients;
}

StateCode SolveMatrix(const ElementBalances& balances, BalanceMatrix matrix, Coefficients& coefficients) {
    const int speciesCount = balances.speciesCount;
    const int elementCount = balances.elementCount;
    FixOneCoefficient(matrix, elementCount);
    const std::optional<SolutionVector> x = SolveLinearSystem(matrix, elementCount);
    if (!x) return state::kNotSolvable;
    const std::optional<unsigned> multiplier = FindMultiplier(SmallestValue(*x, elementCount));
    if (!multiplier) return state::kNoIntegerSolution;
    const std::optional<unsigned> q = FindScaling(*x, elementCount, *multiplier);
    if (!q) return state::kNoIntegerSolution;
    const std::optional<Coefficients> scaled = ScaledCoefficients(*x, speciesCount, elementCount, *q);
    if (!scaled || !IsBalance(balances, *scaled)) return state::kNotSolvable;
    coefficients = *scaled;
    return state::kOk;
}

// Beyond the matrix method's nine elements and species only the exact
// solution balances.
StateCode BalanceBeyondMatrix(const ElementBalances& balances, Coefficients& coefficients) {
    const ExactBalance exact = BalanceExactly(balances);
    switch (exact.outcome) {
        case ExactOutcome::Balanced:
            coefficients = exact.coefficients;
            return state::kOk;
        case ExactOutcome::Several:
            return state::kSeveralSolutions;
        case ExactOutcome::TooLarge:
            return state::kNotSolvable;
        default:
            return state::kTooManyElements;
    }
}

// The matrix method failed with `code`; single precision and the small
// multiplier miss balances that the exact solution still finds.
StateCode BalanceAfterMatrix(StateCode code, const ElementBalances& balances, Coefficients& coefficients) {
    const ExactBalance exact = BalanceExactly(balances);
    switch (exact.outcome) {
        case ExactOutcome::Balanced:
            coefficients = exact.coefficients;
            return state::kOk;
        case ExactOutcome::Several:
            return state::kTrialMethod;
        case ExactOutcome::TooLarge:
            return state::kNotSolvable;
        default:
            return code;
    }
}

}  // namespace

StateCode BalanceByMatrix(const ElementBalances& balances, Coefficients& coefficients, unsigned randomSeed) {
    const int speciesCount = balances.speciesCount;
    const int elementCount = balances.elementCount;
    if (elementCount == speciesCount) return SolveMatrix(balances, MatrixOf(balances), coefficients);
    RandomNumbers random(randomSeed);
    StateCode code = state::kOk;
    for (int attempt = 0; attempt < kHelperFillAttempts; ++attempt) {
        BalanceMatrix matrix = MatrixOf(balances);
        FillHelperColumns(matrix, speciesCount, elementCount, random);
        code = SolveMatrix(balances, matrix, coefficients);
        if (code == state::kOk) break;
    }
    return code;
}

StateCode BalanceEquation(const SpeciesList& species, FormulaState& formula, const ElementTable& elements,
                          ElementBalances& balances, Coefficients& coefficients, unsigned randomSeed) {
    coefficients.clear();
    std::vector<AtomCounts> counts;
    if (const StateCode code = ParseSpecies(species, formula, elements, counts)) return code;
    const StateCode survey = SurveyElements(species, counts, balances);
    if (survey == state::kTooManyElements) return BalanceBeyondMatrix(balances, coefficients);
    if (balances.speciesCount > balances.elementCount) return state::kTrialMethod;
    if (survey != state::kOk) return survey;
    const StateCode code = BalanceByMatrix(balances, coefficients, randomSeed);
    if (code == state::kNotSolvable || code == state::kNoIntegerSolution) {
        return BalanceAfterMatrix(code, balances, coefficients);
    }
    return code;
}

bool IsBalance(const ElementBalances& balances, const Coefficients& coefficients) {
    if (static_cast<int>(coefficients.size()) != balances.speciesCount) return false;
    for (const int coefficient : coefficients) {
        if (coefficient < 1) return false;
    }
    for (int r = 1; r <= balances.elementCount; ++r) {
        std::int64_t sum = 0;
        for (int s = 1; s <= balances.speciesCount; ++s) {
            sum += static_cast<std::int64_t>(balances.counts[r][s]) *
                   coefficients[static_cast<std::size_t>(s - 1)];
        }
        if (sum != 0) return false;
    }
    return true;
}

}  // namespace rtx
