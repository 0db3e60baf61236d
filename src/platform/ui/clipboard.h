#pragma once
// Plain-text clipboard.

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// False when the clipboard could not be taken; it is then unchanged.
bool SetClipboardText(std::string_view text);
std::optional<std::string> ClipboardText();

}  // namespace ui
