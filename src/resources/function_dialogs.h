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

}  // namespace rtx::res
