#pragma once
// The dialogs that offer a row of radio buttons and an OK button: the first
// button is preset, OK gives the index of the checked one.

#include <optional>
#include <string_view>

#include "platform/ui/dialog.h"
#include "shell/state.h"

namespace rtx {

struct ChoiceOptions {
    std::string_view name;  // the procedure's name: "VERTRAUEN_P", "VERTFTEST_DIALOG", ...
    const ui::DialogTemplate& dialog;
    int firstRadio = 0;  // the buttons have the ids firstRadio, firstRadio + 1, ...
    int count = 0;
    ui::Window* owner = nullptr;
};

// The index 0..count-1 of the checked button; nothing when the dialog was closed without OK.
std::optional<int> RunChoiceDialog(State& state, const ChoiceOptions& options);

}  // namespace rtx
