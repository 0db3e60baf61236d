#pragma once
// The pictures of the picture buttons and the program icon. A button shows
// the picture of bitmap id 1000 + its control number; every picture is made of
// a few bold shapes and colours so that it still reads at 24 to 28 pixels.
//
// Drawing conventions the pictures rely on: pen widths and text heights are
// grid units scaled like the coordinates, and a Text shape's anchor is the
// centre of the drawn text.

#include "platform/ui/picture.h"

namespace rtx {

// The picture of bitmap id 1000 + control number; nullptr for an id that has
// none.
const ui::Picture* FindPicture(int bitmapId);

// The program's emblem on its own background: an Erlenmeyer flask held on a
// laboratory stand.
const ui::Picture& ApplicationIcon();

}  // namespace rtx
