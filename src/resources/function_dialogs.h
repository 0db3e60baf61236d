#pragma once
// Templates of the function window's dialogs.

#include "platform/ui/dialog.h"

namespace rtx::res {

inline constexpr int kFunctionTextEdit = 103;
inline constexpr int kFunctionNameEdit = 101;
inline constexpr int kFunctionList = 110;

const ui::DialogTemplate& FunctionInput();   // 134, expression and short name
const ui::DialogTemplate& FunctionSelect();  // 135, the lines of the function file
const ui::DialogTemplate& ParserHelp();      // 136, what the function parser knows
const ui::DialogTemplate& SeriesFileHelp();  // 137, how series files are numbered

// The confidence levels of the statistical tests, one radio button each.
inline constexpr int kConfidenceFirstChoice = 201;
inline constexpr int kConfidenceChoices = 3;          // 90, 95, 99 %
inline constexpr int kBartlettConfidenceChoices = 5;  // 90, 95, 97.5, 99, 99.9 %
const ui::DialogTemplate& TestConfidence();           // 138, three levels
const ui::DialogTemplate& BartlettConfidence();       // 139, five levels

}  // namespace rtx::res
