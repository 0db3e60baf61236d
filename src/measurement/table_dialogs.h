#pragma once
// The table window's dialogs: the column question, the display format, the
// fill of a column, the edit of one value and the confidence level.

#include <optional>
#include <string>
#include <string_view>

#include "measurement/measurement_export.h"
#include "measurement/table_operations.h"
#include "shell/state.h"

namespace rtx {

// "&X-Werte" answers X; "&Y-Werte", Escape or closing answer Y.
Column ChooseColumn(State& state, ui::Window* owner, const std::string& question);

// The code picked for a column, or nothing on Abbruch.
std::optional<DisplayFormat> RunFormatDialog(State& state, ui::Window* owner, Column column);
// The same dialog with its own label (the matrix window's cell format).
std::optional<DisplayFormat> RunFormatDialog(State& state, ui::Window* owner, std::string_view label);

// The fill request, checked; nothing on Abbruch.
std::optional<FillRequest> RunFillDialog(State& state, ui::Window* owner);

// "Wert editieren": the number typed over the shown text; nothing when closed without one.
std::optional<double> RunEditValueDialog(State& state, ui::Window* owner, const std::string& shownText);

// The confidence level in per cent (90, 95 or 99); nothing when closed.
std::optional<int> RunConfidenceDialog(State& state, ui::Window* owner);

// "TeX-Tabelle generieren": the five texts, each cut to its field's length;
// nothing when the dialog is closed without OK.
std::optional<TexTableLabels> RunTexTableDialog(State& state, ui::Window* owner);

}  // namespace rtx
