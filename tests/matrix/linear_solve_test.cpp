#include "matrix/linear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "matrix/matrix_extent.h"
#include "matrix_fixtures.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

using testing::CellsOf;
using testing::Rows;
using testing::SystemOf;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct SolveCase {
    const char* name;
    Rows a;
    std::vector<double> b;
    MatrixStatus status;
    std::vector<double> x;
};

TEST(SolveMatrixSystemTest, SolvesWithPartialPivotingOrReports) {
    const SolveCase cases[] = {
        {"2x + y = 3, x + 3y = 5", {{2, 1}, {1, 3}}, {3, 5}, MatrixStatus::Ok, {0.8, 1.4}},
        {"zero first pivot", {{0, 1}, {1, 1}}, {1, 2}, MatrixStatus::Ok, {1, 1}},
        {"tiny first pivot is not taken", {{1e-20, 1}, {1, 1}}, {1, 2}, MatrixStatus::Ok, {1, 1}},
        {"one unknown", {{4}}, {2}, MatrixStatus::Ok, {0.5}},
        {"tridiagonal", testing::Tridiagonal4(), {3, 2, 2, 3}, MatrixStatus::Ok, {1, 1, 1, 1}},
        {"singular up to rounding",
         {{.1, .2, .3}, {.4, .5, .6}, {.7, .8, .9}},
         {1, 0, 0},
         MatrixStatus::Singular,
         {}},
        {"dependent rows", {{1, 2}, {2, 4}}, {3, 6}, MatrixStatus::Singular, {}},
        {"zero column", {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}}, {1, 2, 3}, MatrixStatus::Singular, {}},
        {"not square", {{1, 2, 3}, {4, 5, 6}}, {1, 2}, MatrixStatus::NotSquare, {}},
        {"all zero", {}, {1}, MatrixStatus::NotSquare, {}},
        {"infinite element", {{kInf, 1}, {1, 1}}, {1, 2}, MatrixStatus::NotRepresentable, {}},
        {"NaN on the right", {{1, 0}, {0, 1}}, {kNan, 1}, MatrixStatus::NotRepresentable, {}},
        {"overflowing solution", {{1e-300, 0}, {0, 1e-300}}, {1e300, 1}, MatrixStatus::NotRepresentable, {}},
        // x = y = 0.5, but the elimination overflows (its factors would give 1 and 0).
        {"overflowing elimination",
         {{1e308, 1e308}, {1e308, -1e308}},
         {1e308, 1},
         MatrixStatus::NotRepresentable,
         {}},
    };
    for (const SolveCase& c : cases) {
        const SolveResult result = SolveMatrixSystem(SystemOf(c.a, c.b));
        ASSERT_EQ(result.status, c.status) << c.name;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_DOUBLE_NEAR(result.x[i + 1], c.x[i]) << c.name << " x" << i + 1;
    }
}

struct DeterminantCase {
    const char* name;
    Rows a;
    MatrixStatus status;
    double det;
};

TEST(DeterminantTest, PivotedLuWithTheSignOfTheExchanges) {
    const DeterminantCase cases[] = {
        {"1 x 1", {{-2.5}}, MatrixStatus::Ok, -2.5},
        {"diagonal 2, 3", {{2, 0}, {0, 3}}, MatrixStatus::Ok, 6},
        {"3 x 3", {{2, -1, 0}, {1, 3, 2}, {0, 1, 4}}, MatrixStatus::Ok, 24},
        {"tridiagonal of order 4", testing::Tridiagonal4(), MatrixStatus::Ok, 209},
        {"permutation (2,1,4,3)",
         {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}},
         MatrixStatus::Ok,
         1},
        {"odd permutation of order 5",
         {{0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}},
         MatrixStatus::Ok,
         -1},
        {"zero pivot in the elimination",
         {{1, 1, 0, 0}, {1, 1, 1, 0}, {0, 1, 1, 1}, {0, 0, 1, 1}},
         MatrixStatus::Ok,
         -1},
        {"row summing to 0 is regular",
         {{1, -1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
         MatrixStatus::Ok,
         2},
        {"singular gives 0", {{.1, .2, .3}, {.4, .5, .6}, {.7, .8, .9}}, MatrixStatus::Ok, 0},
        {"not square", {{1, 2}}, MatrixStatus::NotSquare, 0},
        {"overflow", {{1e200, 0}, {0, 1e200}}, MatrixStatus::NotRepresentable, 0},
        {"NaN", {{kNan, 1}, {1, 1}}, MatrixStatus::NotRepresentable, 0},
        // Regular, but its elimination gives inf - inf and so a pivot that is no number.
        {"overflowing elimination",
         {{1e308, 1e308, -1e308}, {1e308, -1e308, 1e308}, {1e308, -1e308, 5e307}},
         MatrixStatus::NotRepresentable,
         0},
    };
    for (const DeterminantCase& c : cases) {
        const DeterminantResult result = Determinant(CellsOf(c.a));
        ASSERT_EQ(result.status, c.status) << c.name;
        EXPECT_DOUBLE_NEAR(result.value, c.det) << c.name;
    }
}

TEST(InvertMatrixTest, TridiagonalOfOrderFourHasTheKnownInverse) {
    const InverseResult result = InvertMatrix(CellsOf(testing::Tridiagonal4()));
    ASSERT_EQ(result.status, MatrixStatus::Ok);
    const Rows expected = {{56, 15, 4, 1}, {15, 60, 16, 4}, {4, 16, 60, 15}, {1, 4, 15, 56}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_TRUE(
                ::rtx::testing::NearlyEqual(result.inverse[r][c], expected[r - 1][c - 1] / 209.0, 1e-14))
                << r << "," << c;
}

TEST(InvertMatrixTest, ExchangesRowsAndRefusesSingularOnes) {
    const InverseResult swap = InvertMatrix(CellsOf({{0, 1}, {1, 0}}));
    ASSERT_EQ(swap.status, MatrixStatus::Ok);
    EXPECT_EQ(swap.inverse, CellsOf({{0, 1}, {1, 0}}));

    EXPECT_EQ(InvertMatrix(CellsOf({{.1, .2, .3}, {.4, .5, .6}, {.7, .8, .9}})).status,
              MatrixStatus::Singular);
    EXPECT_EQ(InvertMatrix(CellsOf({{1, 2, 3}})).status, MatrixStatus::NotSquare);
    EXPECT_EQ(InvertMatrix(CellsOf({{1e-310, 0}, {0, 1e-310}})).status, MatrixStatus::NotRepresentable);
    EXPECT_EQ(InvertMatrix(CellsOf({{1e308, 1e308}, {1e308, -1e308}})).status, MatrixStatus::NotRepresentable)
        << "the elimination overflows";
}

TEST(InvertMatrixTest, InverseTimesMatrixIsTheIdentity) {
    const Rows a = {{2, -1, 0, 3}, {1, 5, 2, 0}, {0, 1, 4, -2}, {7, 0, 1, 1}};
    const MatrixCells cells = CellsOf(a);
    const InverseResult result = InvertMatrix(cells);
    ASSERT_EQ(result.status, MatrixStatus::Ok);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            double sum = 0;
            for (int k = 1; k <= 4; ++k) sum += cells[r][k] * result.inverse[k][c];
            EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-14) << r << "," << c;
        }
    }
}

}  // namespace
}  // namespace rtx
