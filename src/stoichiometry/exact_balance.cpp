#include "stoichiometry/exact_balance.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <vector>

namespace rtx {

namespace {

// Counts of up to 15 species in up to 116 rows can make the intermediate
// values of an elimination far larger than 128 bits.
using Integer = boost::multiprecision::cpp_int;
using Row = std::vector<Integer>;

void DivideByCommonFactor(Row& row) {
    Integer divisor = 0;
    for (const Integer& entry : row) divisor = gcd(divisor, entry);
    if (divisor > 1) {
        for (Integer& entry : row) entry /= divisor;
    }
}

// The rows in reduced echelon form, in integers: every kept row has its own
// pivot column, in which all other kept rows are 0.
struct Echelon {
    std::vector<Row> rows;
    std::vector<std::size_t> pivots;  // the pivot column of each kept row
};

Echelon Reduce(std::vector<Row> rows, std::size_t columns) {
    Echelon echelon;
    for (std::size_t column = 0; column < columns && !rows.empty(); ++column) {
        const auto pivot =
            std::find_if(rows.begin(), rows.end(), [column](const Row& row) { return row[column] != 0; });
        if (pivot == rows.end()) continue;
        const Row kept = *pivot;
        rows.erase(pivot);
        const auto clear = [&kept, column](Row& row) {
            if (row[column] == 0) return;
            const Integer factor = row[column];
            for (std::size_t j = 0; j < row.size(); ++j) row[j] = kept[column] * row[j] - factor * kept[j];
            DivideByCommonFactor(row);
        };
        std::for_each(rows.begin(), rows.end(), clear);
        std::for_each(echelon.rows.begin(), echelon.rows.end(), clear);
        echelon.rows.push_back(kept);
        echelon.pivots.push_back(column);
    }
    return echelon;
}

// The one solution of a reduced system with a single free column, with the
// smallest integers and the free column's value positive.
Row OneSolution(const Echelon& echelon, std::size_t columns) {
    std::size_t free = 0;
    while (std::find(echelon.pivots.begin(), echelon.pivots.end(), free) != echelon.pivots.end()) ++free;
    // Each row says row[pivot] x[pivot] + row[free] x[free] = 0.
    Integer freeValue = 1;
    for (std::size_t r = 0; r < echelon.rows.size(); ++r) {
        const Row& row = echelon.rows[r];
        const Integer& pivotEntry = row[echelon.pivots[r]];
        freeValue = lcm(freeValue, abs(pivotEntry) / gcd(pivotEntry, row[free]));
    }
    Row solution(columns, 0);
    solution[free] = freeValue;
    for (std::size_t r = 0; r < echelon.rows.size(); ++r) {
        const Row& row = echelon.rows[r];
        solution[echelon.pivots[r]] = -row[free] * freeValue / row[echelon.pivots[r]];
    }
    DivideByCommonFactor(solution);
    return solution;
}

ExactBalance Classify(Row solution) {
    if (std::all_of(solution.begin(), solution.end(), [](const Integer& x) { return x <= 0; })) {
        for (Integer& x : solution) x = -x;
    }
    if (std::any_of(solution.begin(), solution.end(), [](const Integer& x) { return x <= 0; })) {
        return {ExactOutcome::NotPositive, {}};
    }
    if (std::any_of(solution.begin(), solution.end(), [](const Integer& x) { return x > kMaxCoefficient; })) {
        return {ExactOutcome::TooLarge, {}};
    }
    ExactBalance balance{ExactOutcome::Balanced, {}};
    for (const Integer& x : solution) balance.coefficients.push_back(static_cast<int>(x));
    return balance;
}

}  // namespace

ExactBalance BalanceExactly(const ElementBalances& balances) {
    const auto columns = static_cast<std::size_t>(balances.speciesCount);
    std::vector<Row> rows;
    for (int r = 1; r <= balances.elementCount; ++r) {
        Row row;
        for (int s = 1; s <= balances.speciesCount; ++s) row.emplace_back(balances.counts[r][s]);
        rows.push_back(std::move(row));
    }
    const Echelon echelon = Reduce(std::move(rows), columns);
    const std::size_t freeColumns = columns - echelon.rows.size();
    if (freeColumns == 0) return {ExactOutcome::NoSolution, {}};
    if (freeColumns > 1) return {ExactOutcome::Several, {}};
    return Classify(OneSolution(echelon, columns));
}

}  // namespace rtx
