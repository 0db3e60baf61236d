#include "measurement/ode_table.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

TEST(OdeTableContents, FillsTheTableWithTheSolutionAndItsFormats) {
    MeasurementTable table;
    TableWindowState window;
    PlotView view;
    const TableHooks none;
    FunctionParser parser;
    std::string text = "Y";
    ASSERT_TRUE(parser.CompileExpression(text));
    ReplaceTable({table, window, view, none}, OdeTableContents(SolveRungeKutta4(parser, 0, 1, 1, 64)));
    EXPECT_EQ(table.count, 65);
    EXPECT_TRUE(table.hasY);
    EXPECT_DOUBLE_EQ(table.y[65], 2.718281827126323);
    EXPECT_DOUBLE_EQ(table.x[65], 1.0);
    EXPECT_EQ(table.xFormat, DisplayFormat::Fixed4);
    EXPECT_EQ(table.yFormat, DisplayFormat::Fixed8);

    OdeSolution plain;
    plain.x = {1, 2};
    plain.y = {3, 4};
    table.xFormat = DisplayFormat::Exponent;
    ReplaceTable({table, window, view, none}, OdeTableContents(plain));
    EXPECT_EQ(table.count, 2);
    EXPECT_FALSE(table.hasY);
    EXPECT_EQ(table.xFormat, DisplayFormat::Exponent);
}

}  // namespace
}  // namespace rtx
