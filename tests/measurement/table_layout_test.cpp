#include "measurement/table_layout.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

TEST(GridLines, ShowRowNumbersTextsAndDashesAboveFiveHundred) {
    MeasurementTable table;
    table.x[499] = 1.5;
    table.y[499] = -2;
    table.count = 499;
    TableWindowState window;
    window.topRow = 498;
    const std::vector<GridLine> lines = GridLines(table, window, 46 + 20 * 4 + 10);
    ASSERT_EQ(lines.size(), 5u);  // the last one only partly shown
    EXPECT_EQ(lines[0].number, "498");
    EXPECT_EQ(lines[1].textY, 70);
    EXPECT_EQ(lines[1].xText, "                1.50");
    EXPECT_TRUE(lines[1].yText.empty());  // no Y values yet
    EXPECT_EQ(lines[2].xText, std::string(20, ' '));
    EXPECT_EQ(lines[3].number, "---");
    table.hasY = true;
    EXPECT_EQ(GridLineAt(table, window, 1).yText, "               -2.00");
    window.topRow = 1;
    EXPECT_EQ(GridLineAt(table, window, 6).number, "  7");
}

TEST(CurrentCellRect, FollowsColumnAndRowBelowTheFirstLine) {
    TableWindowState window;
    window.topRow = 10;
    window.currentRow = 13;
    window.currentColumn = Column::Y;
    const LayoutRect rect = CurrentCellRect(window);
    EXPECT_EQ(rect.x, 227);
    EXPECT_EQ(rect.y, 108);
    EXPECT_EQ(rect.width, 172);
    EXPECT_EQ(rect.height, 17);
    EXPECT_EQ(GridRules(110), (std::vector<int>{46, 66, 86, 106}));
}

}  // namespace
}  // namespace rtx
