#pragma once
// Modal message boxes with the program's German texts.

#include <string_view>

namespace ui {

class Window;

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

Answer MessageBox(Window* owner, std::string_view text, std::string_view caption, Icon icon,
                  Buttons buttons = Buttons::Ok);

}  // namespace ui
