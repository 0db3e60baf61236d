#pragma once
// The function window's dialogs: the function input, the choice of a line of
// the function file, its one-value input and workpad, and the two information dialogs.

#include <optional>
#include <string_view>

#include "shell/state.h"

namespace rtx {

// FUNCTION_DIALOG: proposes the name and the expression; OK puts the name
// into TextBuffer and the expression into CurrentFunctionText.
void RunFunctionInputDialog(State& state, ui::Window* owner, std::string_view name, std::string_view text);

// FUNCTION_SELECT: the file's lines sorted; the chosen line goes to
// TextBuffer, which stays empty after Abbruch or without a choice.
void RunFunctionSelectDialog(State& state, ui::Window* owner);

// WERT_FUNCTION: one number over the preset (SecondLabel), 0 accepted; the
// prompt is the DialogTitle. The number (also in FirstValue), or nothing after Abbruch.
std::optional<double> ReadFunctionValue(State& state, ui::Window* owner, std::string_view prompt,
                                        std::string_view preset = {});

// ZPAD_FUNKTION: the window's workpad dialog with the lines set so far.
void ShowFunctionWorkpad(State& state, ui::Window* owner);

enum class FunctionHelp { Parser, SeriesFiles };
void RunFunctionHelpDialog(State& state, ui::Window* owner, FunctionHelp help);

}  // namespace rtx
