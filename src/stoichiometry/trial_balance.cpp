#include "stoichiometry/trial_balance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <unordered_set>
#include <vector>

#include "stoichiometry/exact_balance.h"

namespace rtx {

namespace {

using Row = std::array<std::int64_t, kMaxUnknowns + 1>;  // columns 1 to 9
constexpr int kNoRow = -1;
// Entries stay below this size, so that no sum of the search (at most nine
// entries times the level) can overflow.
constexpr std::int64_t kEntryBound = std::int64_t{1} << 52;

std::vector<Row> RowsOf(const ElementBalances& balances) {
    std::vector<Row> rows;
    for (int r = 1; r <= balances.elementCount; ++r) {
        Row row{};
        for (int s = 1; s <= balances.speciesCount; ++s) row[s] = balances.counts[r][s];
        rows.push_back(row);
    }
    return rows;
}

void DivideByCommonFactor(Row& row) {
    std::int64_t divisor = 0;
    for (const std::int64_t entry : row) divisor = std::gcd(divisor, entry);
    if (divisor > 1) {
        for (std::int64_t& entry : row) entry /= divisor;
    }
}

// row = pivot[column] x row - row[column] x pivot, which clears the column.
bool ClearColumn(Row& row, const Row& pivot, int column) {
    const std::int64_t factor = row[column];
    const std::int64_t pivotEntry = pivot[column];
    for (std::size_t j = 0; j < row.size(); ++j) {
        const __int128 entry =
            static_cast<__int128>(pivotEntry) * row[j] - static_cast<__int128>(factor) * pivot[j];
        if (entry >= kEntryBound || entry <= -kEntryBound) return false;
        row[j] = static_cast<std::int64_t>(entry);
    }
    DivideByCommonFactor(row);
    return true;
}

// Rows with the same solutions in which every row ends in its own column:
// working from the last column to the first, one row keeps each column and
// the column is cleared from the rows not yet kept. A coefficient whose
// column ends a row then follows from the coefficients before it. Nothing
// when the entries would grow too large.
std::optional<std::vector<Row>> ReverseEchelon(std::vector<Row> rows, int columns) {
    std::vector<Row> kept;
    for (int column = columns; column >= 1 && !rows.empty(); --column) {
        const auto pivot =
            std::find_if(rows.begin(), rows.end(), [column](const Row& row) { return row[column] != 0; });
        if (pivot == rows.end()) continue;
        kept.push_back(*pivot);
        rows.erase(pivot);
        for (Row& row : rows) {
            if (row[column] != 0 && !ClearColumn(row, kept.back(), column)) return std::nullopt;
        }
    }
    return kept;
}

// Where a search stands: the column just assigned and the sums of every
// row so far. The rest of the search depends on nothing else.
using SearchState = std::array<std::int64_t, 2 * kMaxUnknowns + 2>;  // up to 9 reduced and 9 element rows

struct SearchStateHash {
    std::size_t operator()(const SearchState& state) const {
        std::uint64_t hash = 0x9E3779B97F4A7C15u;
        for (const std::int64_t value : state) {
            hash ^= static_cast<std::uint64_t>(value) + 0x9E3779B97F4A7C15u + (hash << 6) + (hash >> 2);
        }
        return static_cast<std::size_t>(hash);
    }
};

// States from which no balance can be reached. Many combinations of the
// first coefficients lead to the same sums; each such state is searched
// once. The memory is bounded: beyond the limit states are no longer kept.
class DeadEnds final {
public:
    bool Contains(const SearchState& state) const { return states_.contains(state); }
    void Insert(const SearchState& state) {
        if (states_.size() < kLimit) states_.insert(state);
    }

private:
    static constexpr std::size_t kLimit = std::size_t{1} << 18;
    std::unordered_set<SearchState, SearchStateHash> states_;
};

int LastColumn(const Row& row, int columns) {
    for (int column = columns; column >= 1; --column) {
        if (row[column] != 0) return column;
    }
    return 0;
}

// The level display of a search whose first coefficient went from 1 up to
// `value`.
void ShowLevelsUpTo(const LevelDisplay& display, int& shown, int value) {
    while (shown < value) display(++shown);
}

// The display of a search that found nothing: every first coefficient, then
// the counter's wrap back to 1.
void ShowSearchedInVain(const LevelDisplay& display, int& shown, int level) {
    ShowLevelsUpTo(display, shown, level);
    if (level > 1) display(1);
}

// Polls for a cancel at the start and then at most every
// kTrialPollInterval; the clock is read only every few steps.
class CancelWatch final {
public:
    explicit CancelWatch(const CancelPoll& poll) : poll_(poll) {}

    bool Start() { return Poll(); }
    bool Cancelled() const { return cancelled_; }
    bool Step() {
        if (cancelled_) return true;
        if (++steps_ % kStepsPerClockRead != 0) return false;
        if (std::chrono::steady_clock::now() - lastPoll_ < kTrialPollInterval) return false;
        return Poll();
    }

private:
    static constexpr unsigned kStepsPerClockRead = 64;

    bool Poll() {
        lastPoll_ = std::chrono::steady_clock::now();
        cancelled_ = poll_ && poll_();
        return cancelled_;
    }

    const CancelPoll& poll_;
    std::chrono::steady_clock::time_point lastPoll_{};
    unsigned steps_ = 0;
    bool cancelled_ = false;
};

class TrialSearch final {
public:
    TrialSearch(std::vector<Row> rows, int columns, int level, const LevelDisplay& display,
                const CancelPoll& cancel)
        : rows_(std::move(rows)), columns_(columns), level_(level), display_(display), cancel_(cancel) {
        std::erase_if(rows_, [columns](const Row& row) { return LastColumn(row, columns) == 0; });
        forcingRow_.fill(kNoRow);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            last_.push_back(LastColumn(rows_[r], columns));
            if (forcingRow_[last_[r]] == kNoRow) forcingRow_[last_[r]] = static_cast<int>(r);
        }
        ComputeRestRanges();
    }

    TrialResult Run() {
        sums_.assign(rows_.size() * (columns_ + 1), 0);
        if (cancel_.Start()) return {TrialEnd::Cancelled, {}};
        if (Search(1)) {
            return {TrialEnd::Found,
                    Coefficients(coefficients_.begin() + 1, coefficients_.begin() + columns_ + 1)};
        }
        if (cancel_.Cancelled()) return {TrialEnd::Cancelled, {}};
        ShowSearchedInVain(display_, shownFirst_, level_);
        return {TrialEnd::NotFound, {}};
    }

private:
    // What the columns after `column` can still add to each row.
    void ComputeRestRanges() {
        restMin_.assign(rows_.size(), Row{});
        restMax_.assign(rows_.size(), Row{});
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            for (int column = columns_ - 1; column >= 0; --column) {
                const std::int64_t low = rows_[r][column + 1];
                const std::int64_t high = rows_[r][column + 1] * level_;
                restMin_[r][column] = restMin_[r][column + 1] + std::min(low, high);
                restMax_[r][column] = restMax_[r][column + 1] + std::max(low, high);
            }
        }
    }

    std::int64_t& Sum(std::size_t row, int column) { return sums_[row * (columns_ + 1) + column]; }

    // The coefficient that the row ending here demands, or 0 when it asks
    // for none in range.
    int ForcedValue(int column) {
        const auto r = static_cast<std::size_t>(forcingRow_[column]);
        const std::int64_t sum = Sum(r, column - 1);
        const std::int64_t entry = rows_[r][column];
        if (sum % entry != 0) return 0;
        const std::int64_t value = -sum / entry;
        return value >= 1 && value <= level_ ? static_cast<int>(value) : 0;
    }

    // Assigns the coefficient; false when some row can no longer reach 0.
    bool Assign(int column, int value) {
        coefficients_[column] = value;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const std::int64_t sum = Sum(r, column - 1) + rows_[r][column] * value;
            Sum(r, column) = sum;
            if (last_[r] == column && sum != 0) return false;
            if (last_[r] > column && (sum + restMin_[r][column] > 0 || sum + restMax_[r][column] < 0))
                return false;
        }
        return true;
    }

    // False also once the search is cancelled.
    bool Search(int column) {
        if (cancel_.Step()) return false;
        if (column > columns_) return true;
        int first = 1;
        int last = level_;
        if (forcingRow_[column] != kNoRow) {
            first = last = ForcedValue(column);
            if (first == 0) return false;
        }
        for (int value = first; value <= last && !cancel_.Step(); ++value) {
            if (column == 1) ShowLevelsUpTo(display_, shownFirst_, value);
            if (Assign(column, value) && SearchOnFrom(column)) return true;
        }
        return false;
    }

    // The columns after `column`, skipping a state already known to fail.
    // States next to the end are cheaper to search than to keep.
    bool SearchOnFrom(int column) {
        if (column + 2 > columns_) return Search(column + 1);
        const SearchState state = StateAfter(column);
        if (deadEnds_.Contains(state)) return false;
        if (Search(column + 1)) return true;
        if (!cancel_.Cancelled()) deadEnds_.Insert(state);
        return false;
    }

    SearchState StateAfter(int column) {
        SearchState state{};
        state[0] = column;
        for (std::size_t r = 0; r < rows_.size(); ++r) state[r + 1] = Sum(r, column);
        return state;
    }

    std::vector<Row> rows_;
    int columns_;
    int level_;
    const LevelDisplay& display_;
    std::vector<int> last_;
    std::array<int, kMaxUnknowns + 1> forcingRow_{};
    std::vector<Row> restMin_;
    std::vector<Row> restMax_;
    std::vector<std::int64_t> sums_;  // per row, the sum over columns 1 to c
    std::array<int, kMaxUnknowns + 1> coefficients_{};
    DeadEnds deadEnds_;
    CancelWatch cancel_;
    int shownFirst_ = 1;
};

// All balanced combinations are multiples of the one solution, if it is
// positive; the first in counting order is the smallest.
TrialResult AnswerFromExactSolution(const ExactBalance& exact, int level, const LevelDisplay& display) {
    int shown = 1;
    const Coefficients& c = exact.coefficients;
    if (exact.outcome == ExactOutcome::Balanced && *std::max_element(c.begin(), c.end()) <= level) {
        ShowLevelsUpTo(display, shown, c.front());
        return {TrialEnd::Found, c};
    }
    ShowSearchedInVain(display, shown, level);
    return {TrialEnd::NotFound, {}};
}

}  // namespace

TrialResult CancellableTrialBalance(const ElementBalances& balances, int level, const LevelDisplay& display,
                                    const CancelPoll& cancel) {
    const int columns = balances.speciesCount;
    const int clampedLevel = std::clamp(level, 1, kMaxCoefficientLevel);
    if (columns > kMaxUnknowns || balances.elementCount > kMaxUnknowns) {
        return {TrialEnd::NotFound, {}};  // beyond what the search holds; balancing never asks for it
    }
    const ExactBalance exact = BalanceExactly(balances);
    if (exact.outcome != ExactOutcome::Several) return AnswerFromExactSolution(exact, clampedLevel, display);
    const std::vector<Row> rows = RowsOf(balances);
    // The element rows stay as checks: with educts on one side and products
    // on the other their bounds are the tightest.
    std::vector<Row> searchRows = ReverseEchelon(rows, columns).value_or(std::vector<Row>{});
    searchRows.insert(searchRows.end(), rows.begin(), rows.end());
    TrialSearch search(std::move(searchRows), columns, clampedLevel, display, cancel);
    return search.Run();
}

std::optional<Coefficients> TrialBalance(const ElementBalances& balances, int level,
                                         const LevelDisplay& display) {
    TrialResult result = CancellableTrialBalance(balances, level, display, {});
    if (result.end != TrialEnd::Found) return std::nullopt;
    return std::move(result.coefficients);
}

}  // namespace rtx
