#include "measurement/cell_editor.h"

#include "measurement/cell_format.h"
#include "text/text_routines.h"

namespace rtx {

double CurrentCellValue(const MeasurementTable& table, const TableWindowState& window) {
    return IsTableRow(window.currentRow) ? Cell(table, window.currentColumn, window.currentRow) : 0.0;
}

void RefillEditLine(const MeasurementTable& table, TableWindowState& window) {
    const double value = CurrentCellValue(table, window);
    RefillEditLine(window.editLine, value,
                   value == 0.0 ? "" : FormatCell(table, window.currentRow, window.currentColumn));
    window.editLineTyped = false;
}

void TypeEditCharacter(TableWindowState& window, char c) {
    TypeEditCharacter(window.editLine, c);
    window.editLineTyped = true;
}

void EraseEditCharacter(TableWindowState& window) {
    EraseEditCharacter(window.editLine);
    window.editLineTyped = true;
}

void ClearEditLine(TableWindowState& window) {
    ClearEditLine(window.editLine);
    window.editLineTyped = true;
}

CommitResult CommitEditLine(MeasurementTable& table, TableWindowState& window, PlotView& view) {
    const int row = window.currentRow;
    const std::optional<double> value =
        CommittedValue(window.editLine, window.editLineTyped, CurrentCellValue(table, window));
    if (!value) return {CommitOutcome::NotANumber};
    if (!IsTableRow(row)) return {CommitOutcome::BeyondLimit};

    Cell(table, window.currentColumn, row) = *value;
    if (window.currentColumn == Column::Y) table.hasY = true;
    if (row > table.count && *value != 0.0) table.count = static_cast<std::int16_t>(row);
    RecomputeRanges(table, view);
    table.fitComputed = false;
    table.fitValid = false;
    return {CommitOutcome::Stored, Cell(table, Column::X, row) != 0.0 && Cell(table, Column::Y, row) != 0.0};
}

bool StoreEditedValue(MeasurementTable& table, const TableWindowState& window, double value) {
    if (!IsTableRow(window.currentRow)) return false;
    Cell(table, window.currentColumn, window.currentRow) = value;
    if (window.currentColumn == Column::Y) table.hasY = true;
    RecountTable(table);
    return true;
}

}  // namespace rtx
