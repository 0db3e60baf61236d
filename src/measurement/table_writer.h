#pragma once
// The duties of everybody who writes into the measured-value table: the
// ranges follow the data, the plotter's fit is marked stale, and the windows
// that show the table are redrawn. The windows register their redraws here
// while they are open.

#include <functional>
#include <optional>
#include <vector>

#include "measurement/measurement_table.h"
#include "measurement/plot_view.h"
#include "measurement/table_window_state.h"

namespace rtx {

// Set by the table window and the plotter while they are open.
struct TableHooks {
    std::function<void(bool scrollToTop)> repaintTable;
    std::function<void()> repaintPlotter;
};

// Everything a write into the table touches.
struct TableContext {
    MeasurementTable& table;
    TableWindowState& window;
    PlotView& plotView;
    const TableHooks& hooks;
};

// A whole new table: rows beyond 500 are dropped.
struct TableContents {
    std::vector<double> x;
    std::vector<double> y;  // used only with hasY; missing values are 0
    bool hasY = false;
    std::optional<DisplayFormat> xFormat;
    std::optional<DisplayFormat> yFormat;
};

enum class FitChange {
    Stale,    // the plotter recomputes its fit on the next paint
    Invalid,  // and the last fit no longer counts either
};
enum class TableRepaint { Plotter, TableAndPlotter, TableFromTop };

// After the values changed: ranges recomputed, the fit flags cleared, the
// windows redrawn as asked.
void AnnounceTableChange(const TableContext& context, FitChange fit, TableRepaint repaint);

// Replaces the table as a whole and does every duty: reset, the rows and
// flags stored, the formats taken when given, the first row current, the
// ranges and fit flags, both windows redrawn.
void ReplaceTable(const TableContext& context, const TableContents& contents);

}  // namespace rtx
