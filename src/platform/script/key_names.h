#pragma once
// The key names scripts write ("Enter", "F5", "Ctrl+M") and what a keyboard
// sends for each key.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/keys.h"

namespace ui::script {

// Names are matched without regard to case; "Ctrl+" may precede any key.
std::optional<KeyEvent> ParseKey(std::string_view name);

// The name a script writes for the key, as ParseKey reads it back.
std::string KeyName(const KeyEvent& key);

// The character a keyboard sends with the key-down, as the Qt backend passes
// it on: letters (lower case, no Shift; with Ctrl their control codes 1..26),
// digits and keypad digits, ".", "-" and "+" from the main keys and the
// keypad, and the control characters of Enter, Back, Tab and Escape; nothing
// for other keys.
std::optional<char32_t> KeyCharacter(const KeyEvent& key);

}  // namespace ui::script
