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

// The character a keyboard sends with the key-down: letters (lower case, no
// Shift), digits, ".", "-" and "+"; nothing for other keys or with Ctrl.
std::optional<char32_t> KeyCharacter(const KeyEvent& key);

}  // namespace ui::script
