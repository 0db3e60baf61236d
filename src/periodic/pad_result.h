#pragma once
// A result of the periodic table's commands as it goes into the workpad: the
// title for line 0 and the lines from line 2 on ("" is never among them; a
// gap between lines is a single blank).

#include <string>
#include <vector>

namespace rtx {

struct PadResult {
    std::string title;
    std::vector<std::string> lines;
};

// A message box of these commands: a plain box, or one with the error icon.
struct PeriodicMessage {
    enum class Icon { None, Error };
    std::string text;
    std::string caption;
    Icon icon = Icon::None;
    friend bool operator==(const PeriodicMessage&, const PeriodicMessage&) = default;
};

}  // namespace rtx
