#pragma once
// Where the table window stands: the first row shown, the current cell, how
// many grid lines fit, and the text typed into the current cell.

#include <cstdint>
#include <string>

#include "measurement/measurement_table.h"
#include "text/edit_line.h"

namespace rtx {

struct TableWindowState {
    std::int16_t topRow = 1;
    std::int16_t currentRow = 1;  // a click below the grid may reach past 500
    Column currentColumn = Column::X;
    std::int16_t visibleRows = 1;
    std::string editLine = "_";
    bool editLineTyped = false;  // changed since it was refilled from the current cell
};

// Whole grid lines in a client area of this height: (height - 46) / 20, at least 1.
std::int16_t VisibleRowsFor(int clientHeight);

// Back to the first row in the X column, as after the table was replaced.
void ResetTablePosition(TableWindowState& window);

}  // namespace rtx
