#include "stoichiometry/trial_balance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace rtx {

namespace {

using Row = std::array<std::int64_t, kMaxUnknowns + 1>;  // columns 1 to 9
constexpr int kNoRow = -1;
// Entries stay below this size, so no sum of the search can overflow.
constexpr std::int64_t kEntryBound = std::int64_t{1} << 31;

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
        const std::int64_t entry = pivotEntry * row[j] - factor * pivot[j];
        if (std::llabs(entry) >= kEntryBound) return false;
        row[j] = entry;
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

int LastColumn(const Row& row, int columns) {
    for (int column = columns; column >= 1; --column) {
        if (row[column] != 0) return column;
    }
    return 0;
}

class TrialSearch final {
public:
    TrialSearch(std::vector<Row> rows, int columns, int level, const LevelDisplay& display)
        : rows_(std::move(rows)), columns_(columns), level_(level), display_(display) {
        std::erase_if(rows_, [columns](const Row& row) { return LastColumn(row, columns) == 0; });
        forcingRow_.fill(kNoRow);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            last_.push_back(LastColumn(rows_[r], columns));
            if (forcingRow_[last_[r]] == kNoRow) forcingRow_[last_[r]] = static_cast<int>(r);
        }
        ComputeRestRanges();
    }

    std::optional<Coefficients> Run() {
        sums_.assign(rows_.size() * (columns_ + 1), 0);
        if (Search(1)) return Coefficients(coefficients_.begin() + 1, coefficients_.begin() + columns_ + 1);
        ShowFirstCoefficient(level_);
        if (level_ > 1) display_(1);
        return std::nullopt;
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

    bool Search(int column) {
        if (column > columns_) return true;
        int first = 1;
        int last = level_;
        if (forcingRow_[column] != kNoRow) {
            first = last = ForcedValue(column);
            if (first == 0) return false;
        }
        for (int value = first; value <= last; ++value) {
            if (column == 1) ShowFirstCoefficient(value);
            if (Assign(column, value) && Search(column + 1)) return true;
        }
        return false;
    }

    void ShowFirstCoefficient(int value) {
        while (shownFirst_ < value) display_(++shownFirst_);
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
    int shownFirst_ = 1;
};

}  // namespace

std::optional<Coefficients> TrialBalance(const ElementBalances& balances, int level,
                                         const LevelDisplay& display) {
    const int columns = balances.speciesCount;
    const int clampedLevel = std::clamp(level, 1, kMaxCoefficientLevel);
    std::vector<Row> rows = RowsOf(balances);
    std::optional<std::vector<Row>> echelon = ReverseEchelon(rows, columns);
    TrialSearch search(echelon ? std::move(*echelon) : std::move(rows), columns, clampedLevel, display);
    return search.Run();
}

}  // namespace rtx
