#pragma once
// Facts about the desktop and the program as a whole.

#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace ui {

Size ScreenSize();
void SetApplicationIcon(const Picture& picture);

}  // namespace ui
