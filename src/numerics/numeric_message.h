#pragma once
// A message box that a numeric routine asks its caller to show: the routines
// stay free of the ui layer, the command turns this into the box.

#include <string>

namespace rtx {

enum class MessageIcon { None, Error };

struct NumericMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::Error;
};

}  // namespace rtx
