#include "text/edit_line.h"

#include <algorithm>
#include <cmath>

#include "text/text_routines.h"

namespace rtx {

bool IsEditCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'D';
}

std::string_view TypedText(std::string_view editLine) {
    if (!editLine.empty() && editLine.back() == kEditMark) editLine.remove_suffix(1);
    return editLine;
}

void RefillEditLine(std::string& editLine, double value, std::string_view cellText) {
    if (value == 0.0) {
        ClearEditLine(editLine);
        return;
    }
    std::string text(cellText);
    RemoveBlanks(text);
    editLine = text + kEditMark;
}

void TypeEditCharacter(std::string& editLine, char c) {
    if (!IsEditCharacter(c) || editLine.size() >= kEditLineChars) return;
    editLine = std::string(TypedText(editLine)) + c + kEditMark;
}

void EraseEditCharacter(std::string& editLine) {
    std::string_view text = TypedText(editLine);
    if (!text.empty()) text.remove_suffix(1);
    editLine = std::string(text) + kEditMark;
}

void ClearEditLine(std::string& editLine) { editLine = std::string(1, kEditMark); }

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

std::optional<double> CommittedValue(std::string_view editLine, bool typed, double current) {
    if (!typed) return current;
    return ConvertCellText(TypedText(editLine));
}

double EditedValue(double entered, std::string_view shown, double current) {
    return ConvertCellText(shown) == entered ? current : entered;
}

}  // namespace rtx
