#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "matrix/hadamard_condition.h"
#include "matrix/matrix_arithmetic.h"
#include "matrix_fixtures.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

using testing::CellsOf;
using testing::Rows;

struct HadamardCase {
    const char* name;
    Rows a;
    MatrixStatus status;
    double kh;
};

TEST(HadamardConditionTest, DeterminantOverRowLengths) {
    const HadamardCase cases[] = {
        {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, MatrixStatus::Ok, 1},
        {"2 x 2", {{2, 1}, {1, 3}}, MatrixStatus::Ok, 5 / (std::sqrt(5.0) * std::sqrt(10.0))},
        {"zero row", {{1, 2, 0}, {0, 0, 0}, {0, 0, 1}}, MatrixStatus::Ok, 0},
        {"huge rows", {{1e200, 1e200}, {-1e200, 1e200}}, MatrixStatus::Ok, 1},
        {"singular", {{1, 2}, {2, 4}}, MatrixStatus::Ok, 0},
        {"not square", {{1, 2}}, MatrixStatus::NotSquare, 0},
        {"overflowing elimination is not called singular",
         {{1e308, 1e308, -1e308}, {1e308, -1e308, 1e308}, {1e308, -1e308, 5e307}},
         MatrixStatus::NotRepresentable,
         0},
    };
    for (const HadamardCase& c : cases) {
        const HadamardResult result = HadamardCondition(CellsOf(c.a));
        ASSERT_EQ(result.status, c.status) << c.name;
        EXPECT_DOUBLE_NEAR(result.kh, c.kh) << c.name;
    }
}

MatrixStore StoreOf(const Rows& a, const Rows& b) {
    MatrixStore store;
    store.matrixA = CellsOf(a);
    store.matrixB = CellsOf(b);
    store.rhs[1] = 7;
    return store;
}

TEST(MatrixArithmeticTest, SumClearsTheRightHandSide) {
    MatrixStore store = StoreOf({{1, 2}, {3, 4}}, {{1, 1, 1}});
    ASSERT_EQ(AddMatrixB(store), MatrixStatus::Ok);
    EXPECT_EQ(store.matrixA, CellsOf({{2, 3, 1}, {3, 4}}));
    EXPECT_EQ(store.rhs, ColumnVector{});
    EXPECT_EQ(store.matrixRows, 2);
    EXPECT_EQ(store.matrixColumns, 3);
}

TEST(MatrixArithmeticTest, ProductOfTwoByThreeAndThreeByTwo) {
    MatrixStore store = StoreOf({{1, 2, 3}, {4, 5, 6}}, {{1, 0}, {0, 1}, {1, 1}});
    ASSERT_EQ(MultiplyByMatrixB(store), MatrixStatus::Ok);
    EXPECT_EQ(store.matrixA, CellsOf({{4, 5}, {10, 11}}));
    EXPECT_EQ(store.rhs, ColumnVector{});
    EXPECT_EQ(store.matrixRows, 2);
    EXPECT_EQ(store.matrixColumns, 2);
}

TEST(MatrixArithmeticTest, FailuresLeaveTheStore) {
    const double big = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        MatrixStatus (*operation)(MatrixStore&);
        Rows a, b;
        MatrixStatus status;
    } cases[] = {
        {"incompatible product", MultiplyByMatrixB, {{1, 2}}, {{1, 2}}, MatrixStatus::Incompatible},
        {"overflowing product", MultiplyByMatrixB, {{big}}, {{2}}, MatrixStatus::NotRepresentable},
        {"overflowing sum", AddMatrixB, {{big}}, {{big}}, MatrixStatus::NotRepresentable},
    };
    for (const auto& c : cases) {
        MatrixStore store = StoreOf(c.a, c.b);
        const MatrixStore before = store;
        EXPECT_EQ(c.operation(store), c.status) << c.name;
        EXPECT_EQ(store.matrixA, before.matrixA) << c.name;
        EXPECT_EQ(store.rhs, before.rhs) << c.name;
    }
}

TEST(MatrixArithmeticTest, TransposeSwapsTheExtentAndKeepsB) {
    MatrixStore store = StoreOf({{1, 2, 3}, {4, 5, 6}}, {});
    TransposeMatrixA(store);
    EXPECT_EQ(store.matrixA, CellsOf({{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(store.matrixRows, 3);
    EXPECT_EQ(store.matrixColumns, 2);
    EXPECT_EQ(store.rhs[1], 7);
}

}  // namespace
}  // namespace rtx
