#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "matrix/householder.h"
#include "matrix/symmetric_eigenvalues.h"
#include "matrix_fixtures.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

using testing::CellsOf;
using testing::Rows;

TEST(HouseholderReduceTest, ReducesTheFourByFourExample) {
    const HouseholderResult result =
        HouseholderReduce(CellsOf({{4, 1, -2, 2}, {1, 2, 0, 1}, {-2, 0, 3, -2}, {2, 1, -2, -1}}));
    ASSERT_EQ(result.status, MatrixStatus::Ok);
    ASSERT_EQ(result.size, 4);
    const std::vector<double> diagonal = {4, 10.0 / 3, -33.0 / 25, 149.0 / 75};
    const std::vector<double> offDiagonal = {-3, -5.0 / 3, 68.0 / 75};
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_NEAR(result.tridiagonal[k][k], diagonal[k - 1]) << k;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_NEAR(result.tridiagonal[k + 1][k], offDiagonal[k - 1]) << k;
        EXPECT_EQ(result.tridiagonal[k + 1][k], result.tridiagonal[k][k + 1]) << k;
    }
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (r - c > 1 || c - r > 1) {
                EXPECT_EQ(result.tridiagonal[r][c], 0.0) << r << "," << c;
            }
}

TEST(HouseholderReduceTest, LeavesAReducedColumnAsItIs) {
    const MatrixCells diagonal = CellsOf({{1, 0, 0}, {0, 2, 0}, {0, 0, 3}});
    const HouseholderResult result = HouseholderReduce(diagonal);
    ASSERT_EQ(result.status, MatrixStatus::Ok);
    EXPECT_EQ(result.tridiagonal, diagonal);
}

TEST(HouseholderReduceTest, ReducesMatricesOfTinyAndHugeElements) {
    // Their sums of squares underflow or overflow: unscaled, the tiny matrix
    // came back unreduced and the huge one was refused.
    for (const double scale : {1e-200, 1e200}) {
        const Rows a = {{scale, scale, scale}, {scale, scale, scale}, {scale, scale, scale}};
        const HouseholderResult result = HouseholderReduce(CellsOf(a));
        ASSERT_EQ(result.status, MatrixStatus::Ok) << scale;
        EXPECT_EQ(result.tridiagonal[3][1], 0.0) << scale;
        EXPECT_EQ(result.tridiagonal[1][3], 0.0) << scale;
        EXPECT_DOUBLE_NEAR(result.tridiagonal[2][1] / scale, -std::sqrt(2.0)) << scale;
        EXPECT_DOUBLE_NEAR((result.tridiagonal[2][2] + result.tridiagonal[3][3]) / scale, 2.0) << scale;
    }
}

TEST(HouseholderReduceTest, RefusesWhatIsNotSymmetric) {
    const Rows cases[] = {
        {{1, 2}, {2.0000000001, 1}},
        {{5}},
        {{1, 2, 3}, {2, 1, 0}},
        {},
    };
    for (const Rows& a : cases) EXPECT_EQ(HouseholderReduce(CellsOf(a)).status, MatrixStatus::NotSymmetric);
}

struct EigenCase {
    const char* name;
    Rows a;
    std::vector<double> values;
    double tolerance;
};

std::vector<double> Sorted(const EigenvalueResult& result) {
    std::vector<double> values(result.values.begin() + 1, result.values.begin() + 1 + result.count);
    std::sort(values.begin(), values.end());
    return values;
}

TEST(SymmetricEigenvaluesTest, FindsEveryEigenvalue) {
    const EigenCase cases[] = {
        {"2 x 2 solved directly", {{2, 1}, {1, 2}}, {1, 3}, 1e-12},
        {"tridiagonal 2, 1", {{2, 1, 0}, {1, 2, 1}, {0, 1, 2}}, {0.585786437627, 2, 3.414213562373}, 1e-11},
        {"four by four",
         {{4, 1, -2, 2}, {1, 2, 0, 1}, {-2, 0, 3, -2}, {2, 1, -2, -1}},
         {-2.197516977, 1.084364464, 2.268531406, 6.844621107},
         1e-9},
        {"diagonal", {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}, {1, 2, 3}, 1e-15},
        {"split inside the matrix",
         {{1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 0, 3, 1, 0}, {0, 0, 1, 3, 1}, {0, 0, 0, 1, 3}},
         {0, 3 - 1.4142135623730951, 2, 3, 3 + 1.4142135623730951},
         1e-12},
    };
    for (const EigenCase& c : cases) {
        const EigenvalueResult result = SymmetricEigenvalues(CellsOf(c.a), 25, 1e-5);
        ASSERT_EQ(result.status, MatrixStatus::Ok) << c.name;
        const std::vector<double> values = Sorted(result);
        ASSERT_EQ(values.size(), c.values.size()) << c.name;
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_TRUE(::rtx::testing::NearlyEqual(values[k], c.values[k], c.tolerance))
                << c.name << " " << k;
    }
}

TEST(SymmetricEigenvaluesTest, TinyAndHugeElementsWithATolerance) {
    for (const double scale : {1e-200, 1e200}) {
        const Rows a = {{scale, scale, 0}, {scale, scale, scale}, {0, scale, scale}};
        const EigenvalueResult result = SymmetricEigenvalues(CellsOf(a), 25, 1e-12 * scale);
        ASSERT_EQ(result.status, MatrixStatus::Ok) << scale;
        const std::vector<double> values = Sorted(result);
        ASSERT_EQ(values.size(), 3u) << scale;
        EXPECT_NEAR(values[0] / scale, 1 - std::sqrt(2.0), 1e-11) << scale;
        EXPECT_NEAR(values[1] / scale, 1, 1e-11) << scale;
        EXPECT_NEAR(values[2] / scale, 1 + std::sqrt(2.0), 1e-11) << scale;
    }
}

TEST(SymmetricEigenvaluesTest, NeverReportsAComplexRoot) {
    // v^2 - 4N of this block rounds to a negative number.
    const double a = 6.515929727227629, b = 6.5159297272276335, e = 9.38595867742349e-11;
    const EigenvalueResult result = SymmetricEigenvalues(CellsOf({{a, e}, {e, b}}), 25, 1e-12);
    ASSERT_EQ(result.status, MatrixStatus::Ok);
    const double radius = std::hypot((a - b) / 2, e);
    const std::vector<double> values = Sorted(result);
    EXPECT_NEAR(values[0], (a + b) / 2 - radius, 1e-14);
    EXPECT_NEAR(values[1], (a + b) / 2 + radius, 1e-14);
}

TEST(SymmetricEigenvaluesTest, ReportsTheIterationLimitAndBadInput) {
    const MatrixCells a = CellsOf({{4, 1, -2, 2}, {1, 2, 0, 1}, {-2, 0, 3, -2}, {2, 1, -2, -1}});
    EXPECT_EQ(SymmetricEigenvalues(a, 0, 1e-5).status, MatrixStatus::IterationLimit);
    EXPECT_EQ(SymmetricEigenvalues(a, 25, 0.0).status, MatrixStatus::IterationLimit);
    EXPECT_EQ(SymmetricEigenvalues(CellsOf({{1, 2}, {3, 4}}), 25, 1e-5).status, MatrixStatus::NotSymmetric);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SymmetricEigenvalues(CellsOf({{inf, 1}, {1, 1}}), 25, 1e-5).status,
              MatrixStatus::NotRepresentable);
}

TEST(SymmetricEigenvaluesTest, IterationLimitIsTruncatedAndBounded) {
    EXPECT_EQ(IterationLimitOf(25.9), 25);
    EXPECT_EQ(IterationLimitOf(-3), 0);
    EXPECT_EQ(IterationLimitOf(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(IterationLimitOf(1e300), kLargestIterationLimit);
}

}  // namespace
}  // namespace rtx
