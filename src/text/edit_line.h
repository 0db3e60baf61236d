#pragma once
// The in-place cell editor of the grid windows: the edit line holds the
// shown text of the current cell followed by the mark "_"; typed characters
// go before the mark and a commit converts what was typed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr char kEditMark = '_';
inline constexpr std::size_t kEditLineChars = 22;  // the mark included

// The characters the editor takes: digits, "+", "-", ".", "E" and "D".
bool IsEditCharacter(char c);

// "_" for a cell holding 0, else the cell's text without blanks and "_".
void RefillEditLine(std::string& editLine, double value, std::string_view cellText);

// Appends c before the mark unless the line is full or c is no edit character.
void TypeEditCharacter(std::string& editLine, char c);
void EraseEditCharacter(std::string& editLine);  // Backspace
void ClearEditLine(std::string& editLine);       // Escape

// The typed text, without the mark.
std::string_view TypedText(std::string_view editLine);

// The typed text as a number: empty gives 0; anything but one finite decimal
// number (with "E" or "D" before the exponent) and nothing after it gives
// nothing.
std::optional<double> ConvertCellText(std::string_view text);

// What a commit stores: the typed text as a number, or, while the line still
// shows the cell as it was refilled (typed false), the cell's own value: the
// shown text is rounded to the cell format, and moving through the cells
// must not round them.
std::optional<double> CommittedValue(std::string_view editLine, bool typed, double current);

// What OK in the edit dialog stores: the cell's own value when the shown
// text came back unchanged in value, else what was entered.
double EditedValue(double entered, std::string_view shown, double current);

}  // namespace rtx
