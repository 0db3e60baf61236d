#include "measurement/table_operations.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "measurement/cell_editor.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

int RowsInUse(const MeasurementTable& table) { return std::clamp<int>(table.count, 0, kMaxMeasuredRows); }

// The fill's row count: the steps truncated, plus the start row, at most 500.
int FillRows(const FillRequest& request) {
    return std::min(static_cast<int>(std::trunc(request.steps)) + 1, kMaxMeasuredRows);
}

}  // namespace

bool InsertCell(MeasurementTable& table, const TableWindowState& window) {
    const int row = window.currentRow;
    if (!IsTableRow(row) || table.count >= kMaxMeasuredRows) return false;
    for (int r = RowsInUse(table); r >= row; --r)
        Cell(table, window.currentColumn, r + 1) = Cell(table, window.currentColumn, r);
    table.count = static_cast<std::int16_t>(table.count + 1);
    Cell(table, window.currentColumn, row) = 0.0;
    return true;
}

void RemoveCell(MeasurementTable& table, const TableWindowState& window) {
    const Column column = window.currentColumn;
    if (IsTableRow(window.currentRow) && (column == Column::X || table.hasY)) {
        const int last = RowsInUse(table);
        for (int r = window.currentRow; r <= last; ++r)
            Cell(table, column, r) = r < kMaxMeasuredRows ? Cell(table, column, r + 1) : 0.0;
    }
    RecountTable(table);
}

void ClearTable(MeasurementTable& table, TableWindowState& window) {
    ResetTable(table);
    window.topRow = window.currentRow = 1;
    ClearEditLine(window);
}

void SwapColumns(MeasurementTable& table) {
    for (int row = 1; row <= RowsInUse(table); ++row)
        std::swap(Cell(table, Column::X, row), Cell(table, Column::Y, row));
}

bool SortTable(MeasurementTable& table, Column key) {
    const int rows = RowsInUse(table);
    if (rows < 2) return false;
    // Neighbours swap only when the earlier key is strictly greater, so equal
    // keys keep their order; each swap removes one inversion, so it ends even
    // when a key is not a number.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int row = 2; row <= rows; ++row) {
            if (Cell(table, key, row - 1) > Cell(table, key, row)) {
                std::swap(table.x[static_cast<std::size_t>(row - 1)], table.x[static_cast<std::size_t>(row)]);
                std::swap(table.y[static_cast<std::size_t>(row - 1)], table.y[static_cast<std::size_t>(row)]);
                swapped = true;
            }
        }
    }
    return true;
}

ColumnResult TakeLogarithm(MeasurementTable& table, Column column) {
    const int rows = RowsInUse(table);
    if (rows == 0) return ColumnResult::Empty;
    for (int row = 1; row <= rows; ++row)
        if (Cell(table, column, row) <= 0.0) return ColumnResult::Refused;
    for (int row = 1; row <= rows; ++row) Cell(table, column, row) = std::log10(Cell(table, column, row));
    return ColumnResult::Done;
}

bool FactorAccepted(const MeasurementTable& table, Column column, double factor) {
    if (factor == 0.0 || !std::isfinite(factor)) return false;
    for (int row = 1; row <= RowsInUse(table); ++row)
        if (std::isfinite(Cell(table, column, row)) && !std::isfinite(Cell(table, column, row) * factor))
            return false;
    return true;
}

ColumnResult MultiplyColumn(MeasurementTable& table, Column column, double factor) {
    const int rows = RowsInUse(table);
    if (rows == 0) return ColumnResult::Empty;
    if (!FactorAccepted(table, column, factor)) return ColumnResult::Refused;
    for (int row = 1; row <= rows; ++row) Cell(table, column, row) *= factor;
    return ColumnResult::Done;
}

bool FillAccepted(const FillRequest& request) {
    const bool stepsInRange = request.steps > 0.0 && request.steps <= kMaxMeasuredRows;
    if (request.step == 0.0 || !stepsInRange) return false;
    if (!std::isfinite(request.start) || !std::isfinite(request.step)) return false;
    double value = request.start;
    for (int row = 2; row <= FillRows(request); ++row) value += request.step;
    return std::isfinite(value);
}

std::optional<FillRequest> ReadFillRequest(std::string_view start, std::string_view step,
                                           std::string_view steps, Column column) {
    const ParsedNumber numbers[] = {ParseNumber(start), ParseNumber(step), ParseNumber(steps)};
    if (!OnlyBlanksAfter(start, numbers[0]) || !OnlyBlanksAfter(step, numbers[1]) ||
        !OnlyBlanksAfter(steps, numbers[2]))
        return std::nullopt;
    const FillRequest request{numbers[0].value, numbers[1].value, numbers[2].value, column};
    if (!FillAccepted(request)) return std::nullopt;
    return request;
}

void FillColumn(MeasurementTable& table, const FillRequest& request) {
    const int last = FillRows(request);
    double value = request.start;
    for (int row = 1; row <= kMaxMeasuredRows; ++row) {
        Cell(table, request.column, row) = row <= last ? value : 0.0;
        value += request.step;
    }
    table.count = static_cast<std::int16_t>(last);
    if (request.column == Column::Y) table.hasY = true;
}

}  // namespace rtx
