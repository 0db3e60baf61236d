#pragma once
// The in-place editor of the current cell: the EditLine holds the shown
// text of the cell followed by the mark "_"; typed characters go before the
// mark, and a commit stores the number in the cell.

#include <optional>
#include <string_view>

#include "measurement/measurement_table.h"
#include "measurement/table_window_state.h"
#include "text/edit_line.h"

namespace rtx {

// The value of the current cell; 0 for a row outside 1..500.
double CurrentCellValue(const MeasurementTable& table, const TableWindowState& window);

// The EditLine of the current cell: "_" for a 0 (or a row outside 1..500),
// else the cell's text without blanks, then "_".
void RefillEditLine(const MeasurementTable& table, TableWindowState& window);

// Appends c before the mark unless the line is full or c is no edit character.
void TypeEditCharacter(TableWindowState& window, char c);
void EraseEditCharacter(TableWindowState& window);  // Backspace
void ClearEditLine(TableWindowState& window);       // Escape

enum class CommitOutcome {
    Stored,
    NotANumber,   // "Fehlerhaftes Zahlenformat"
    BeyondLimit,  // "Mehr als 500 Meßwerte nicht zugelassen !"
};

struct CommitResult {
    CommitOutcome outcome = CommitOutcome::Stored;
    bool pairComplete = false;  // the stored row has X and Y both non-zero
};

// Stores the EditLine's number in the current cell: count follows a non-zero
// value beyond the end, a Y value sets hasY, the ranges are recomputed and
// the fit is marked stale. Nothing changes when the outcome is not Stored.
CommitResult CommitEditLine(MeasurementTable& table, TableWindowState& window, PlotView& view);

// The value of the edit dialog: stored in the current cell when its row is
// within 1..500 (a Y value sets hasY), then the table is recounted.
// Returns whether it was stored.
bool StoreEditedValue(MeasurementTable& table, const TableWindowState& window, double value);

}  // namespace rtx
