#pragma once
// The table window's operations on the table, without any window: the
// current column's insert and remove, and the whole-table commands. None of
// them repaints or touches the fit flags; the caller announces the change.

#include <optional>
#include <string_view>

#include "measurement/measurement_table.h"
#include "measurement/table_window_state.h"

namespace rtx {

// Inserts a 0 at the current cell, moving the column's values below down
// one row. A full table refuses (false): the last value would be lost.
bool InsertCell(MeasurementTable& table, const TableWindowState& window);

// Removes the current cell, moving the column's values below up one row
// (the Y column only while hasY), then recounts the table.
void RemoveCell(MeasurementTable& table, const TableWindowState& window);

// Empties the table and returns to its first row.
void ClearTable(MeasurementTable& table, TableWindowState& window);

// Exchanges X and Y in rows 1..count; hasY stays as it was.
void SwapColumns(MeasurementTable& table);

// Sorts the pairs ascending by the key column, keeping the order of equal
// keys; only tables of two rows or more. Returns whether it sorted.
bool SortTable(MeasurementTable& table, Column key);

enum class ColumnResult { Done, Empty, Refused };

// Replaces each value of the column by its decimal logarithm; refused as a
// whole when one value is 0 or below.
ColumnResult TakeLogarithm(MeasurementTable& table, Column column);

// Whether a factor is accepted for this column: not 0, and no product may
// leave the range of finite numbers.
bool FactorAccepted(const MeasurementTable& table, Column column, double factor);
// Multiplies each value of the column by an accepted factor.
ColumnResult MultiplyColumn(MeasurementTable& table, Column column, double factor);

struct FillRequest {
    double start = 0.0;
    double step = 1.0;
    double steps = 0.0;
    Column column = Column::X;
};

// A step of 0, a number of steps of 0, below 0 or above 500, or values that
// would not stay finite, are refused.
bool FillAccepted(const FillRequest& request);
// The three texts of the fill dialog as a request; nothing when one is no
// number or the request is not accepted.
std::optional<FillRequest> ReadFillRequest(std::string_view start, std::string_view step,
                                           std::string_view steps, Column column);
// Writes start, start + step, ... into rows 1..min(steps + 1, 500) of the
// column and zeroes the rest of it; count becomes the last row written.
void FillColumn(MeasurementTable& table, const FillRequest& request);

}  // namespace rtx
