#include "measurement/cell_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/double_compare.h"

namespace rtx {
namespace {

struct Editor {
    MeasurementTable table;
    TableWindowState window;
    PlotView view;

    void Type(const std::string& text) {
        for (char c : text) TypeEditCharacter(window, c);
    }
    CommitResult Commit() { return CommitEditLine(table, window, view); }
    void At(int row, Column column) {
        window.currentRow = static_cast<std::int16_t>(row);
        window.currentColumn = column;
        RefillEditLine(table, window);
    }
};

TEST(EditLine, TakesOnlyTheEditorsCharactersBeforeTheMarkUpToTwentyOne) {
    Editor e;
    e.Type("1a,.5e");
    EXPECT_EQ(e.window.editLine, "1.5_");
    e.Type("E+3D-+");
    EXPECT_EQ(e.window.editLine, "1.5E+3D-+_");
    e.Type("12345678901234567890");
    EXPECT_EQ(e.window.editLine, "1.5E+3D-+123456789012_");
    EXPECT_EQ(e.window.editLine.size(), kEditLineChars);
    EraseEditCharacter(e.window);
    EXPECT_EQ(e.window.editLine, "1.5E+3D-+12345678901_");
    ClearEditLine(e.window);
    EraseEditCharacter(e.window);
    EXPECT_EQ(e.window.editLine, "_");
}

TEST(EditLine, IsRefilledWithTheShownTextOfTheCell) {
    Editor e;
    e.table.x[3] = -1.237;
    e.table.y[3] = 0.0;
    e.table.count = 3;
    e.At(3, Column::X);
    EXPECT_EQ(e.window.editLine, "-1.24_");
    e.At(3, Column::Y);
    EXPECT_EQ(e.window.editLine, "_");
    e.At(501, Column::X);
    EXPECT_EQ(e.window.editLine, "_");
}

// The line shows the cell rounded to its format: a commit without typing
// keeps the cell's own digits, one after typing takes what was typed.
TEST(CommitEditLine, KeepsTheCellsOwnValueUnlessTheLineWasTypedOn) {
    Editor e;
    e.table.x[1] = 1.23456789;
    e.table.count = 1;
    e.At(1, Column::X);
    ASSERT_EQ(e.window.editLine, "1.23_");
    EXPECT_EQ(e.Commit().outcome, CommitOutcome::Stored);
    EXPECT_EQ(e.table.x[1], 1.23456789);

    e.At(1, Column::X);
    EraseEditCharacter(e.window);
    e.Type("3");
    e.Commit();
    EXPECT_EQ(e.table.x[1], 1.23);

    e.At(1, Column::X);
    ClearEditLine(e.window);
    e.Commit();
    EXPECT_EQ(e.table.x[1], 0.0);
}

TEST(EditedValue, KeepsTheCellsOwnValueWhenTheShownTextCameBack) {
    EXPECT_EQ(EditedValue(1.23, "1.23", 1.23456789), 1.23456789);
    EXPECT_EQ(EditedValue(1.24, "1.23", 1.23456789), 1.24);
    EXPECT_EQ(EditedValue(0.0, "", 0.0), 0.0);
    EXPECT_EQ(EditedValue(5.0, "", 0.0), 5.0);
}

TEST(ConvertCellText, AcceptsOneFiniteDecimalNumberOrNothing) {
    struct Case {
        const char* text;
        bool valid;
        double value;
    };
    const Case cases[] = {
        {"", true, 0.0},       {"1.5", true, 1.5},  {"-2E3", true, -2000.0}, {"+.5", true, 0.5},
        {"1.", true, 1.0},     {"1E", false, 0.0},  {"1D3", true, 1000.0},   {"-", false, 0.0},
        {"1-2", false, 0.0},   {"E5", false, 0.0},  {"1E999", false, 0.0},   {"2D", false, 0.0},
        {"1E3D2", false, 0.0}, {"1,5", false, 0.0}, {"inf", false, 0.0},     {"1E-400", true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = ConvertCellText(c.text);
        ASSERT_EQ(value.has_value(), c.valid);
        if (value) {
            EXPECT_DOUBLE_NEAR(*value, c.value);
        }
    }
}

TEST(CommitEditLine, AValueBeyondTheEndLengthensTheTableOnlyWhenNotZero) {
    Editor e;
    e.table.fitComputed = e.table.fitValid = true;
    e.At(1, Column::X);
    e.Type("1.5");
    EXPECT_EQ(e.Commit().outcome, CommitOutcome::Stored);
    EXPECT_EQ(e.table.count, 1);
    EXPECT_DOUBLE_NEAR(e.table.x[1], 1.5);
    EXPECT_FALSE(e.table.fitComputed);
    EXPECT_FALSE(e.table.fitValid);
    EXPECT_DOUBLE_NEAR(e.view.view.xMax, 1.5);

    e.At(5, Column::X);
    e.Type("0");
    EXPECT_EQ(e.Commit().outcome, CommitOutcome::Stored);
    EXPECT_EQ(e.table.count, 1);

    e.Type("4");
    e.Commit();
    EXPECT_EQ(e.table.count, 5);
    EXPECT_EQ(e.table.x[3], 0.0);  // rows skipped over stay 0
}

TEST(CommitEditLine, TheYColumnSetsHasYEvenForZeros) {
    Editor e;
    e.At(2, Column::Y);
    EXPECT_EQ(e.Commit().outcome, CommitOutcome::Stored);
    EXPECT_TRUE(e.table.hasY);
    EXPECT_EQ(e.table.count, 0);
}

TEST(CommitEditLine, TellsWhenTheStoredRowCompletesAPair) {
    Editor e;
    e.table.x[2] = 3.0;
    e.table.count = 2;
    e.At(2, Column::Y);
    e.Type("4");
    EXPECT_TRUE(e.Commit().pairComplete);
    e.At(2, Column::Y);
    ClearEditLine(e.window);
    EXPECT_FALSE(e.Commit().pairComplete);
}

TEST(CommitEditLine, RefusesTextsThatAreNoNumberAndRowsAboveFiveHundred) {
    Editor e;
    e.At(1, Column::X);
    e.Type("1E");
    EXPECT_EQ(e.Commit().outcome, CommitOutcome::NotANumber);
    EXPECT_EQ(e.table.count, 0);
    EXPECT_EQ(e.window.editLine, "1E_");

    e.At(503, Column::Y);
    e.Type("7");
    EXPECT_EQ(e.Commit().outcome, CommitOutcome::BeyondLimit);
    EXPECT_FALSE(e.table.hasY);
    EXPECT_EQ(e.table.count, 0);
    for (double value : e.table.y) EXPECT_EQ(value, 0.0);
}

TEST(StoreEditedValue, StoresWithinTheTableAndRecounts) {
    Editor e;
    e.table.x[1] = 2;
    e.table.count = 4;  // more than the values hold
    e.At(3, Column::Y);
    EXPECT_TRUE(StoreEditedValue(e.table, e.window, 6.5));
    EXPECT_EQ(e.table.y[3], 6.5);
    EXPECT_TRUE(e.table.hasY);
    EXPECT_EQ(e.table.count, 3);
    e.At(501, Column::X);
    EXPECT_FALSE(StoreEditedValue(e.table, e.window, 1));
    EXPECT_EQ(e.table.count, 3);
}

}  // namespace
}  // namespace rtx
