#include "measurement/cell_editor.h"

#include <algorithm>
#include <cmath>

#include "measurement/cell_format.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

std::string_view TypedText(const TableWindowState& window) {
    std::string_view text = window.editLine;
    if (!text.empty() && text.back() == kEditMark) text.remove_suffix(1);
    return text;
}

}  // namespace

void RefillEditLine(const MeasurementTable& table, TableWindowState& window) {
    const int row = window.currentRow;
    if (!IsTableRow(row) || Cell(table, window.currentColumn, row) == 0.0) {
        ClearEditLine(window);
        return;
    }
    std::string text = FormatCell(table, row, window.currentColumn);
    RemoveBlanks(text);
    window.editLine = text + kEditMark;
}

bool IsEditCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'D';
}

void TypeEditCharacter(TableWindowState& window, char c) {
    if (!IsEditCharacter(c) || window.editLine.size() >= kEditLineChars) return;
    window.editLine = std::string(TypedText(window)) + c + kEditMark;
}

void EraseEditCharacter(TableWindowState& window) {
    std::string_view text = TypedText(window);
    if (!text.empty()) text.remove_suffix(1);
    window.editLine = std::string(text) + kEditMark;
}

void ClearEditLine(TableWindowState& window) { window.editLine = std::string(1, kEditMark); }

std::optional<double> ConvertCellText(std::string_view text) {
    if (text.empty()) return 0.0;
    // The editor types no comma, so none may take the place of the point here.
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    // "D" is the exponent letter of the older notation, as in 6.02D23.
    std::string decimal(text);
    std::replace(decimal.begin(), decimal.end(), 'D', 'E');
    const ParsedNumber number = ParseNumber(decimal);
    if (number.stop != decimal.size() || !std::isfinite(number.value)) return std::nullopt;
    return number.value;
}

CommitResult CommitEditLine(MeasurementTable& table, TableWindowState& window, PlotView& view) {
    const std::optional<double> value = ConvertCellText(TypedText(window));
    if (!value) return {CommitOutcome::NotANumber};
    const int row = window.currentRow;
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
