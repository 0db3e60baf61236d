#include "measurement/table_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

MeasurementTable TableOf(const std::vector<std::pair<double, double>>& rows, bool hasY = true) {
    MeasurementTable table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.x[i + 1] = rows[i].first;
        table.y[i + 1] = rows[i].second;
    }
    table.count = static_cast<std::int16_t>(rows.size());
    table.hasY = hasY;
    return table;
}

TableWindowState CurrentCell(int row, Column column) {
    TableWindowState window;
    window.currentRow = static_cast<std::int16_t>(row);
    window.currentColumn = column;
    return window;
}

TEST(InsertCell, MovesOnlyTheCurrentColumnDown) {
    std::vector<std::pair<double, double>> rows;
    for (int i = 1; i <= 10; ++i) rows.push_back({i, 10.0 * i});
    MeasurementTable table = TableOf(rows);
    ASSERT_TRUE(InsertCell(table, CurrentCell(3, Column::X)));
    EXPECT_EQ(table.count, 11);
    EXPECT_EQ(table.x[3], 0.0);
    EXPECT_EQ(table.x[4], 3.0);
    EXPECT_EQ(table.x[11], 10.0);
    EXPECT_EQ(table.y[3], 30.0);
    EXPECT_EQ(table.y[11], 0.0);
}

TEST(InsertCell, AFullTableOrARowAboveFiveHundredIsRefused) {
    MeasurementTable table;
    for (int i = 1; i <= kMaxMeasuredRows; ++i) table.x[static_cast<std::size_t>(i)] = i;
    table.count = kMaxMeasuredRows;
    EXPECT_FALSE(InsertCell(table, CurrentCell(2, Column::X)));
    EXPECT_EQ(table.x[2], 2.0);
    EXPECT_EQ(table.x[500], 500.0);
    table.count = 3;
    EXPECT_FALSE(InsertCell(table, CurrentCell(501, Column::X)));
    EXPECT_EQ(table.count, 3);
}

TEST(RemoveCell, MovesTheCurrentColumnUpAndRecounts) {
    MeasurementTable table = TableOf({{1, 10}, {2, 20}, {3, 30}});
    RemoveCell(table, CurrentCell(1, Column::Y));
    EXPECT_EQ(table.y[1], 20.0);
    EXPECT_EQ(table.y[2], 30.0);
    EXPECT_EQ(table.y[3], 0.0);
    EXPECT_EQ(table.x[1], 1.0);
    EXPECT_EQ(table.count, 3);

    MeasurementTable xOnly = TableOf({{1, 10}, {2, 20}}, false);
    RemoveCell(xOnly, CurrentCell(1, Column::Y));
    EXPECT_EQ(xOnly.y[1], 10.0);  // no Y values to move while hasY is 0

    MeasurementTable single = TableOf({{4, 0}}, false);
    RemoveCell(single, CurrentCell(1, Column::X));
    EXPECT_EQ(single.count, 1);
    EXPECT_EQ(single.x[1], 0.0);
}

TEST(RemoveCell, TheLastRowOfAFullTableBecomesZero) {
    MeasurementTable table;
    for (int i = 1; i <= kMaxMeasuredRows; ++i) table.x[static_cast<std::size_t>(i)] = i;
    table.count = kMaxMeasuredRows;
    RemoveCell(table, CurrentCell(500, Column::X));
    EXPECT_EQ(table.x[500], 0.0);
    EXPECT_EQ(table.count, 499);
}

TEST(ClearTable, EmptiesTheTableAndGoesToTheFirstRow) {
    MeasurementTable table = TableOf({{1, 2}});
    TableWindowState window = CurrentCell(7, Column::Y);
    window.topRow = 5;
    window.editLine = "12_";
    ClearTable(table, window);
    EXPECT_EQ(table.count, 0);
    EXPECT_FALSE(table.hasY);
    EXPECT_EQ(table.x[1], 0.0);
    EXPECT_EQ(window.topRow, 1);
    EXPECT_EQ(window.currentRow, 1);
    EXPECT_EQ(window.editLine, "_");
}

TEST(SwapColumns, ExchangesTheRowsInUseAndKeepsHasY) {
    MeasurementTable table = TableOf({{1, 10}, {2, 20}}, false);
    table.x[3] = 5.0;  // beyond count: untouched
    SwapColumns(table);
    EXPECT_EQ(table.x[1], 10.0);
    EXPECT_EQ(table.y[2], 2.0);
    EXPECT_EQ(table.x[3], 5.0);
    EXPECT_FALSE(table.hasY);
}

TEST(SortTable, SortsWholePairsAndKeepsTheOrderOfEqualKeys) {
    MeasurementTable table = TableOf({{3, 1}, {1, 2}, {3, 3}, {2, 4}, {1, 5}});
    ASSERT_TRUE(SortTable(table, Column::X));
    const double xs[] = {1, 1, 2, 3, 3};
    const double ys[] = {2, 5, 4, 1, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table.x[static_cast<std::size_t>(i + 1)], xs[i]);
        EXPECT_EQ(table.y[static_cast<std::size_t>(i + 1)], ys[i]);
    }
    ASSERT_TRUE(SortTable(table, Column::Y));
    EXPECT_EQ(table.y[1], 1.0);
    EXPECT_EQ(table.x[1], 3.0);

    MeasurementTable one = TableOf({{2, 1}});
    EXPECT_FALSE(SortTable(one, Column::X));
}

TEST(SortTable, EndsWhenAKeyIsNotANumber) {
    MeasurementTable table = TableOf({{3, 1}, {std::nan(""), 2}, {1, 3}});
    EXPECT_TRUE(SortTable(table, Column::X));
    EXPECT_EQ(table.y[1], 1.0);  // no neighbour of the NaN was greater than it
}

TEST(TakeLogarithm, ReplacesTheColumnOrRefusesItAsAWhole) {
    MeasurementTable table = TableOf({{10, 0}, {1000, 5}});
    EXPECT_EQ(TakeLogarithm(table, Column::X), ColumnResult::Done);
    EXPECT_DOUBLE_NEAR(table.x[1], 1.0);
    EXPECT_DOUBLE_NEAR(table.x[2], 3.0);
    EXPECT_EQ(TakeLogarithm(table, Column::Y), ColumnResult::Refused);
    EXPECT_EQ(table.y[2], 5.0);
    MeasurementTable empty;
    EXPECT_EQ(TakeLogarithm(empty, Column::X), ColumnResult::Empty);
}

TEST(MultiplyColumn, MultipliesTheRowsInUseByAnAcceptedFactor) {
    MeasurementTable table = TableOf({{1, 2}, {3, 4}});
    table.x[3] = 7.0;
    EXPECT_EQ(MultiplyColumn(table, Column::Y, 2.5), ColumnResult::Done);
    EXPECT_DOUBLE_NEAR(table.y[2], 10.0);
    EXPECT_EQ(table.x[1], 1.0);
    EXPECT_EQ(MultiplyColumn(table, Column::X, 0.0), ColumnResult::Refused);
    table.x[2] = 1e300;
    EXPECT_EQ(MultiplyColumn(table, Column::X, 1e10), ColumnResult::Refused);
    EXPECT_EQ(table.x[1], 1.0);
    EXPECT_EQ(table.x[3], 7.0);
}

TEST(FillAccepted, RefusesStepsOfZeroAndCountsOutsideOneToFiveHundred) {
    struct Case {
        const char* name;
        FillRequest request;
        bool accepted;
    };
    const Case cases[] = {
        {"ordinary", {1, 0.5, 4, Column::X}, true},
        {"step 0", {1, 0, 4, Column::X}, false},
        {"no steps", {1, 1, 0, Column::X}, false},
        {"negative steps", {1, 1, -3, Column::X}, false},
        {"500 steps", {0, 1, 500, Column::X}, true},
        {"501 steps", {0, 1, 501, Column::X}, false},
        {"half a step", {0, 1, 0.5, Column::X}, true},
        {"values overflow", {1e308, 1e308, 5, Column::X}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FillAccepted(c.request), c.accepted);
    }
}

TEST(ReadFillRequest, ReadsTheThreeFieldsWithADecimalComma) {
    const std::optional<FillRequest> request = ReadFillRequest("1,5", " 0.5 ", "4", Column::Y);
    ASSERT_TRUE(request);
    EXPECT_DOUBLE_NEAR(request->start, 1.5);
    EXPECT_DOUBLE_NEAR(request->step, 0.5);
    EXPECT_EQ(request->column, Column::Y);
    EXPECT_FALSE(ReadFillRequest("1", "1", "4x", Column::X));
    EXPECT_FALSE(ReadFillRequest("", "1", "4", Column::X));
    EXPECT_FALSE(ReadFillRequest("1", "0", "4", Column::X));
}

TEST(FillColumn, WritesTheStepsAndZeroesTheRestOfTheColumn) {
    std::vector<std::pair<double, double>> rows;
    for (int i = 1; i <= 8; ++i) rows.push_back({i, i});
    MeasurementTable table = TableOf(rows, false);
    FillColumn(table, {1, 0.5, 4, Column::Y});
    const double ys[] = {1, 1.5, 2, 2.5, 3, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_NEAR(table.y[static_cast<std::size_t>(i + 1)], ys[i]);
    EXPECT_EQ(table.count, 5);
    EXPECT_TRUE(table.hasY);
    EXPECT_EQ(table.x[8], 8.0);  // the other column is left as it was

    FillColumn(table, {0, 1, 500, Column::X});
    EXPECT_EQ(table.count, 500);
    EXPECT_DOUBLE_NEAR(table.x[500], 499.0);

    FillColumn(table, {0, 1, 0.5, Column::X});
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(table.x[2], 0.0);
}

}  // namespace
}  // namespace rtx
