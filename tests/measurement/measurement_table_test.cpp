#include "measurement/measurement_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measurement/table_report.h"
#include "measurement/table_writer.h"

namespace rtx {
namespace {

TEST(RecomputeRanges, ScansTheRowsInUseAndSetsThePlotView) {
    MeasurementTable table;
    table.x[1] = 2;
    table.x[2] = -1;
    table.x[3] = 5;
    table.x[4] = 100;  // beyond count
    table.y[1] = 3;
    table.y[2] = 7;
    table.y[3] = -4;
    table.count = 3;
    PlotView view;
    RecomputeRanges(table, view);
    EXPECT_EQ(table.xMin, -1.0);
    EXPECT_EQ(table.xMax, 5.0);
    EXPECT_EQ(table.yMin, 0.0);  // without Y values both Y ranges are 0
    EXPECT_EQ(table.yMax, 0.0);
    table.hasY = true;
    RecomputeRanges(table, view);
    EXPECT_EQ(table.yMin, -4.0);
    EXPECT_EQ(table.yMax, 7.0);
    EXPECT_EQ(view.view.xMin, -1.0);
    EXPECT_EQ(view.frame.yMax, 7.0);

    MeasurementTable empty;
    empty.xMin = 9;
    PlotView untouched;
    RecomputeRanges(empty, untouched);
    EXPECT_EQ(empty.xMin, 9.0);
    EXPECT_EQ(untouched.view.xMin, -10.0);
}

TEST(RecountTable, FindsTheLastNonZeroRowOrOne) {
    MeasurementTable table;
    table.count = 7;
    RecountTable(table);
    EXPECT_EQ(table.count, 1);
    table.y[500] = 1;
    RecountTable(table);
    EXPECT_EQ(table.count, 500);
    table.y[500] = 0;
    table.x[12] = -3;
    RecountTable(table);
    EXPECT_EQ(table.count, 12);
}

TEST(ResetTable, ZeroesValuesAndKeepsTheFormats) {
    MeasurementTable table;
    table.x[500] = 1;
    table.y[3] = 2;
    table.count = 500;
    table.hasY = true;
    table.xMax = 4;
    table.yFormat = DisplayFormat::Exponent;
    ResetTable(table);
    for (double value : table.x) EXPECT_EQ(value, 0.0);
    EXPECT_EQ(table.y[3], 0.0);
    EXPECT_EQ(table.count, 0);
    EXPECT_FALSE(table.hasY);
    EXPECT_EQ(table.xMax, 0.0);
    EXPECT_EQ(table.yFormat, DisplayFormat::Exponent);
}

TEST(DisplayFormatFromCode, FallsBackToTheDefaultOutsideOneToTen) {
    EXPECT_EQ(DisplayFormatFromCode(10), DisplayFormat::WholeNumber);
    EXPECT_EQ(DisplayFormatFromCode(0), DisplayFormat::Fixed2);
    EXPECT_EQ(DisplayFormatFromCode(11), DisplayFormat::Fixed2);
}

struct Writer {
    MeasurementTable table;
    TableWindowState window;
    PlotView view;
    TableHooks hooks;
    std::vector<std::string> repaints;

    Writer() {
        hooks.repaintTable = [this](bool fromTop) {
            repaints.push_back(fromTop ? "table from top" : "table");
        };
        hooks.repaintPlotter = [this] { repaints.push_back("plotter"); };
    }
    TableContext Context() { return {table, window, view, hooks}; }
};

TEST(ReplaceTable, DoesEveryDutyOfAWriter) {
    Writer w;
    w.table.x[7] = 9;
    w.table.count = 7;
    w.table.fitComputed = true;
    w.window.topRow = 4;
    w.window.currentRow = 6;
    w.window.currentColumn = Column::Y;
    w.window.editLine = "3_";
    ReplaceTable(w.Context(), {{1, 2, 3}, {4, 5, 6}, true, DisplayFormat::Fixed4, DisplayFormat::Fixed8});
    EXPECT_EQ(w.table.count, 3);
    EXPECT_TRUE(w.table.hasY);
    EXPECT_EQ(w.table.x[7], 0.0);
    EXPECT_EQ(w.table.y[3], 6.0);
    EXPECT_EQ(w.table.xFormat, DisplayFormat::Fixed4);
    EXPECT_EQ(w.table.yFormat, DisplayFormat::Fixed8);
    EXPECT_EQ(w.table.yMax, 6.0);
    EXPECT_EQ(w.view.view.xMax, 3.0);
    EXPECT_FALSE(w.table.fitComputed);
    EXPECT_EQ(w.window.topRow, 1);
    EXPECT_EQ(w.window.currentRow, 1);
    EXPECT_EQ(w.window.currentColumn, Column::X);
    EXPECT_EQ(w.window.editLine, "_");
    EXPECT_EQ(w.repaints, (std::vector<std::string>{"table from top", "plotter"}));
}

TEST(ReplaceTable, KeepsAtMostFiveHundredRowsAndWorksWithoutWindows) {
    MeasurementTable table;
    TableWindowState window;
    PlotView view;
    const TableHooks none;
    TableContents contents;
    contents.x.assign(600, 1.0);
    contents.y.assign(600, 2.0);  // ignored without hasY
    ReplaceTable({table, window, view, none}, contents);
    EXPECT_EQ(table.count, 500);
    EXPECT_EQ(table.y[1], 0.0);
    EXPECT_EQ(table.xFormat, DisplayFormat::Fixed2);
}

TEST(AnnounceTableChange, ClearsTheFitFlagsAndRepaintsAsAsked) {
    Writer w;
    w.table.x[1] = 2;
    w.table.count = 1;
    w.table.fitComputed = w.table.fitValid = true;
    AnnounceTableChange(w.Context(), FitChange::Stale, TableRepaint::Plotter);
    EXPECT_FALSE(w.table.fitComputed);
    EXPECT_TRUE(w.table.fitValid);
    EXPECT_EQ(w.table.xMax, 2.0);
    AnnounceTableChange(w.Context(), FitChange::Invalid, TableRepaint::TableAndPlotter);
    EXPECT_FALSE(w.table.fitValid);
    EXPECT_EQ(w.repaints, (std::vector<std::string>{"plotter", "table", "plotter"}));
}

TEST(TableReport, ListsCountFormatsRangesAndTheRowsInUse) {
    MeasurementTable table;
    table.x[1] = 0.1;
    table.y[1] = -2;
    table.x[2] = 1e300;
    table.x[3] = 5;  // beyond count
    table.count = 2;
    table.hasY = true;
    table.yFormat = DisplayFormat::Exponent;
    PlotView view;
    RecomputeRanges(table, view);
    EXPECT_EQ(TableReport(table),
              (std::vector<std::string>{"count 2 hasY 1", "format X 1 Y 9", "range X 0.1 1e+300 Y -2 0",
                                        "1 0.1 -2", "2 1e+300 0"}));
}

}  // namespace
}  // namespace rtx
