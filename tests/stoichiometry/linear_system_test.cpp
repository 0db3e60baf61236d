#include "stoichiometry/linear_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

// Rows of coefficients, each with its right-hand side last.
BalanceMatrix MatrixOf(const std::vector<std::vector<float>>& rows) {
    BalanceMatrix matrix{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c + 1 < rows[r].size(); ++c) matrix[r + 1][c + 1] = rows[r][c];
        matrix[r + 1][kRightHandSide] = rows[r].back();
    }
    return matrix;
}

struct SolveCase {
    const char* name;
    std::vector<std::vector<float>> rows;
    std::vector<double> solution;  // empty: not solvable
};

TEST(SolveLinearSystemTest, SolvesOrReportsAZeroPivot) {
    const SolveCase cases[] = {
        {"one unknown", {{4, 2}}, {0.5}},
        {"two unknowns", {{1, 1, 3}, {1, -1, 1}}, {2, 1}},
        {"zero pivot taken from the next row", {{0, 1, 2}, {1, 0, 3}}, {3, 2}},
        {"zero pivot needs the row after next", {{0, 1, 1, 5}, {0, 2, 1, 7}, {1, 1, 1, 6}}, {1, 2, 3}},
        {"balance of calcium carbonate", {{1, 0, -1, 0}, {3, -1, -2, 0}, {0, -1, 0, -1}}, {1, 1, 1}},
        {"zero column", {{0, 1, 2}, {0, 2, 3}}, {}},
        {"dependent rows", {{1, 2, 3}, {2, 4, 6}}, {}},
        {"all zero", {{0, 0, 0}, {0, 0, 0}}, {}},
    };
    for (const SolveCase& c : cases) {
        const int n = static_cast<int>(c.rows.size());
        const std::optional<SolutionVector> x = SolveLinearSystem(MatrixOf(c.rows), n);
        ASSERT_EQ(x.has_value(), !c.solution.empty()) << c.name;
        for (int k = 1; x && k <= n; ++k)
            EXPECT_DOUBLE_NEAR((*x)[k], c.solution[k - 1]) << c.name << " x" << k;
    }
}

TEST(SolveLinearSystemTest, WorksInSinglePrecision) {
    // 2/3 is stored as a float, so x3 misses 1.5 by the float's rounding.
    const std::optional<SolutionVector> x =
        SolveLinearSystem(MatrixOf({{3, 0, -2, 0}, {1, -1, 0, 0}, {0, -1, 0, -1}}), 3);
    ASSERT_TRUE(x);
    EXPECT_NE((*x)[3], 1.5);
    EXPECT_NEAR((*x)[3], 1.5, 1e-6);
}

TEST(SolveLinearSystemTest, RefusesSizesOutsideOneToNine) {
    const BalanceMatrix identity = [] {
        BalanceMatrix m{};
        for (int i = 1; i <= kMaxUnknowns; ++i) m[i][i] = 1.0f;
        return m;
    }();
    EXPECT_FALSE(SolveLinearSystem(identity, 0));
    EXPECT_FALSE(SolveLinearSystem(identity, 10));
    EXPECT_TRUE(SolveLinearSystem(identity, 9));
}

}  // namespace
}  // namespace rtx
