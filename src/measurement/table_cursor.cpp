#include "measurement/table_cursor.h"

#include <algorithm>
#include <limits>

namespace rtx {

namespace {

constexpr int kGridTop = 46;
constexpr int kLineHeight = 20;
constexpr int kNumberColumnRight = 50;
constexpr int kXColumnRight = 224;
constexpr int kGridRight = 430;

// Rows past 500 can only come from a click below the grid; they are kept
// within the 16-bit field.
std::int16_t Row(int row) {
    return static_cast<std::int16_t>(std::min<int>(row, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::int16_t VisibleRowsFor(int clientHeight) {
    return Row(std::clamp((clientHeight - kGridTop) / kLineHeight, 1, kMaxMeasuredRows));
}

void ResetTablePosition(TableWindowState& window) {
    window.topRow = window.currentRow = 1;
    window.currentColumn = Column::X;
}

CursorChange MoveRowDown(TableWindowState& window) {
    if (window.currentRow >= kMaxMeasuredRows) return CursorChange::None;
    window.currentRow = Row(window.currentRow + 1);
    if (window.currentRow - window.topRow < window.visibleRows) return CursorChange::Highlight;
    window.topRow = Row(window.topRow + 1);
    return CursorChange::ScrolledUp;
}

CursorChange MoveRowUp(TableWindowState& window) {
    if (window.currentRow <= 1) return CursorChange::None;
    window.currentRow = Row(window.currentRow - 1);
    if (window.currentRow >= window.topRow) return CursorChange::Highlight;
    window.topRow = Row(window.topRow - 1);
    return CursorChange::ScrolledDown;
}

CursorChange PageUp(TableWindowState& window) {
    if (window.topRow > 1)
        window.topRow = Row(std::max(1, window.topRow - window.visibleRows));
    else if (window.currentRow < 2)
        return CursorChange::None;
    window.currentRow = window.topRow;
    return CursorChange::Repaint;
}

CursorChange PageDown(TableWindowState& window) {
    window.topRow = Row(std::min(kMaxMeasuredRows, window.topRow + window.visibleRows));
    window.currentRow = window.topRow;
    return CursorChange::Repaint;
}

CursorChange GoToFirstRow(TableWindowState& window) { return ScrollToRow(window, 1); }

CursorChange GoToLastRow(TableWindowState& window, int count) {
    return ScrollToRow(window, std::max(count, 1));
}

CursorChange ScrollToRow(TableWindowState& window, int position) {
    window.topRow = window.currentRow = Row(std::clamp(position, 1, kMaxMeasuredRows));
    return CursorChange::Repaint;
}

CursorChange ClickCell(TableWindowState& window, ClientPoint point, int clientWidth, int clientHeight) {
    const bool inGrid = point.x > kNumberColumnRight && point.x <= kGridRight && point.y > kGridTop;
    const bool inClient = point.x < clientWidth && point.y < clientHeight;
    if (!inGrid || !inClient) return CursorChange::None;
    window.currentRow = Row(window.topRow + (point.y - kGridTop) / kLineHeight);
    window.currentColumn = point.x <= kXColumnRight ? Column::X : Column::Y;
    return CursorChange::Highlight;
}

void SwitchColumn(TableWindowState& window) {
    window.currentColumn = window.currentColumn == Column::X ? Column::Y : Column::X;
}

}  // namespace rtx
