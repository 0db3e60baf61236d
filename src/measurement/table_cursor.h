#pragma once
// Moving the current cell of the table window without storing anything.
// Each move tells the window what to redraw.

#include "measurement/table_window_state.h"

namespace rtx {

enum class CursorChange {
    None,          // nothing moved
    Highlight,     // the current cell moved within the shown lines
    ScrolledUp,    // the grid moved up one line (contents 20 pixels up)
    ScrolledDown,  // the grid moved down one line
    Repaint,       // the first row shown changed: draw everything
};

CursorChange MoveRowDown(TableWindowState& window);
CursorChange MoveRowUp(TableWindowState& window);
CursorChange PageUp(TableWindowState& window);
CursorChange PageDown(TableWindowState& window);
CursorChange GoToFirstRow(TableWindowState& window);
CursorChange GoToLastRow(TableWindowState& window, int count);
// The scroll bar's thumb dragged to position p (1..500).
CursorChange ScrollToRow(TableWindowState& window, int position);
// A click in the client area; outside the grid's cells nothing happens.
struct ClientPoint {
    int x = 0;
    int y = 0;
};
CursorChange ClickCell(TableWindowState& window, ClientPoint point, int clientWidth, int clientHeight);
void SwitchColumn(TableWindowState& window);

}  // namespace rtx
