#include "matrix/matrix_edit.h"

#include <gtest/gtest.h>

#include "matrix/matrix_extent.h"
#include "matrix_fixtures.h"

namespace rtx {
namespace {

using testing::CellsOf;
using testing::SystemOf;
using testing::VectorOf;

TEST(MatrixExtentTest, LargestNonZeroRowAndColumn) {
    EXPECT_EQ(MatrixExtent(CellsOf({})).rows, 0);
    const MatrixExtentSize extent = MatrixExtent(CellsOf({{1, 0, 0}, {0, 0, 0}, {0, 2, 0}}));
    EXPECT_EQ(extent.rows, 3);
    EXPECT_EQ(extent.columns, 2);
    EXPECT_FALSE(SquareSize(CellsOf({{1, 0, 0}, {0, 0, 0}, {0, 2, 0}})));
    EXPECT_EQ(SquareSize(CellsOf({{0, 0}, {0, 5}})), 2);
}

TEST(StoreGridValueTest, OnlyANonZeroValueWidensTheShownBlock) {
    MatrixStore store;
    StoreGridValue(store, 5, 5, 0.0);
    EXPECT_EQ(store.matrixRows, 1);
    EXPECT_EQ(store.matrixColumns, 0);
    StoreGridValue(store, 5, 5, 2.0);
    EXPECT_EQ(store.matrixRows, 5);
    EXPECT_EQ(store.matrixColumns, 5);
    StoreGridValue(store, 2, kRhsColumn, 7.0);
    EXPECT_EQ(store.rhs[2], 7.0);
    EXPECT_EQ(store.matrixColumns, 10);
}

TEST(RemoveRowTest, RowsBelowMoveUpWithB) {
    MatrixStore store = SystemOf({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {10, 20, 30, 40});
    store.matrixRows = 4;
    RemoveRow(store, 2);
    EXPECT_EQ(store.matrixA, CellsOf({{1, 1}, {3, 3}, {4, 4}}));
    EXPECT_EQ(store.rhs, VectorOf({10, 30, 40}));
    EXPECT_EQ(store.matrixRows, 3);
    store.matrixRows = 1;
    RemoveRow(store, 1);
    EXPECT_EQ(store.matrixRows, 1);
}

TEST(RemoveColumnTest, MatrixColumnClosesUpAndBColumnClearsB) {
    MatrixStore store = SystemOf({{1, 2, 3}, {4, 5, 6}}, {7, 8});
    store.matrixColumns = 3;
    RemoveColumn(store, 2);
    EXPECT_EQ(store.matrixA, CellsOf({{1, 3}, {4, 6}}));
    EXPECT_EQ(store.matrixColumns, 2);
    RemoveColumn(store, kRhsColumn);
    EXPECT_EQ(store.rhs, ColumnVector{});
    EXPECT_EQ(store.matrixColumns, 2);
    EXPECT_EQ(store.matrixRows, 2);
}

TEST(CopyCommandsTest, CopyTakesBAlongSwapDoesNot) {
    MatrixStore store = SystemOf({{1, 2}, {3, 4}}, {5, 6});
    CopyAToB(store);
    EXPECT_EQ(store.matrixB, store.matrixA);
    EXPECT_EQ(store.matrixBRhs, store.rhs);

    store.matrixB = CellsOf({{9, 9, 9}});
    SwapAAndB(store);
    EXPECT_EQ(store.matrixA, CellsOf({{9, 9, 9}}));
    EXPECT_EQ(store.matrixB, CellsOf({{1, 2}, {3, 4}}));
    EXPECT_EQ(store.rhs, VectorOf({5, 6}));
    EXPECT_EQ(store.matrixRows, 1);
    EXPECT_EQ(store.matrixColumns, 3);

    CopyBToA(store);
    EXPECT_EQ(store.matrixA, CellsOf({{1, 2}, {3, 4}}));
    EXPECT_EQ(store.rhs, VectorOf({5, 6}));
    ClearMatrixB(store);
    EXPECT_EQ(store.matrixB, MatrixCells{});
    EXPECT_EQ(store.matrixBRhs, ColumnVector{});
    ClearSystem(store);
    EXPECT_EQ(store.matrixA, MatrixCells{});
    EXPECT_EQ(store.rhs, ColumnVector{});
    EXPECT_EQ(store.matrixRows, 1);
    EXPECT_EQ(store.matrixColumns, 0);
}

}  // namespace
}  // namespace rtx
