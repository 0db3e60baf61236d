#pragma once
// Where the table window draws what: the input line, the grid rules, the
// texts of each grid line and the inverted current cell, in client pixels.

#include <string>
#include <vector>

#include "measurement/measurement_table.h"
#include "measurement/table_window_state.h"

namespace rtx {

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int kLabelX = 10;
inline constexpr int kInputY = 14;
inline constexpr int kEditLineX = 84;
inline constexpr LayoutRect kEditLineField{84, 14, 250, 16};
inline constexpr int kGridTopY = 46;
inline constexpr int kGridRightX = 400;
inline constexpr int kGridLineHeight = 20;
inline constexpr int kGridColumnRules[] = {50, 225, 400};
inline constexpr int kRowNumberX = 10;
inline constexpr int kXTextX = 56;
inline constexpr int kYTextX = 231;

// One grid line: table row topRow + k, its texts starting at y = 50 + 20k.
struct GridLine {
    int row = 0;
    int textY = 0;
    std::string number;  // "%3u", or "---" above 500
    std::string xText;
    std::string yText;  // empty while the table has no Y values
};

// The grid lines that reach into a client area of this height.
std::vector<GridLine> GridLines(const MeasurementTable& table, const TableWindowState& window,
                                int clientHeight);
GridLine GridLineAt(const MeasurementTable& table, const TableWindowState& window, int k);

// The y of each horizontal rule from 46 down to the client's bottom.
std::vector<int> GridRules(int clientHeight);

// The inverted 172 x 17 rectangle of the current cell.
LayoutRect CurrentCellRect(const TableWindowState& window);

}  // namespace rtx
