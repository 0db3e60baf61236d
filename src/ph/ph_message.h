#pragma once
// What a command of the pH window shows when it ends: the text of its message
// box, the caption and the icon. The window code turns it into the box.

#include <string>
#include <string_view>

namespace rtx {

enum class MessageIcon { None, Warning, Error };

struct PhMessage {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
};

inline constexpr std::size_t kPhLineChars = 69;

// A text line as long as a workpad line may be: cut after 69 characters.
std::string PhLine(std::string_view text);

// A value that is NaN or infinite is never shown as a result.
PhMessage NotComputableMessage();

// printf(format, value) with caption and icon; a fixed-point value too long
// for the line is written in exponent form, so the cut never takes digits
// off a number. A value that is not finite gives the "not computable" box
// instead.
PhMessage ValueMessage(const char* format, double value, std::string_view caption,
                       MessageIcon icon = MessageIcon::None);

}  // namespace rtx
