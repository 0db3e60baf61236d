#include "measurement/table_writer.h"

#include <algorithm>

#include "measurement/cell_editor.h"
#include "measurement/table_cursor.h"

namespace rtx {

void AnnounceTableChange(const TableContext& context, FitChange fit, TableRepaint repaint) {
    RecomputeRanges(context.table, context.plotView);
    context.table.fitComputed = false;
    if (fit == FitChange::Invalid) context.table.fitValid = false;
    if (repaint != TableRepaint::Plotter && context.hooks.repaintTable)
        context.hooks.repaintTable(repaint == TableRepaint::TableFromTop);
    if (context.hooks.repaintPlotter) context.hooks.repaintPlotter();
}

void ReplaceTable(const TableContext& context, const TableContents& contents) {
    MeasurementTable& table = context.table;
    ResetTable(table);
    ResetTablePosition(context.window);
    ClearEditLine(context.window);

    const std::size_t rows = std::min<std::size_t>(contents.x.size(), kMaxMeasuredRows);
    for (std::size_t i = 0; i < rows; ++i) {
        table.x[i + 1] = contents.x[i];
        if (contents.hasY && i < contents.y.size()) table.y[i + 1] = contents.y[i];
    }
    table.count = static_cast<std::int16_t>(rows);
    table.hasY = contents.hasY;
    if (contents.xFormat) table.xFormat = *contents.xFormat;
    if (contents.yFormat) table.yFormat = *contents.yFormat;
    AnnounceTableChange(context, FitChange::Stale, TableRepaint::TableFromTop);
}

}  // namespace rtx
