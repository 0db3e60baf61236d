#pragma once
// The fonts the program names, mapped to the fonts installed here: the old
// Windows faces become the metric-compatible Liberation families.

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/ui/painter.h"

namespace ui::qt {

QString SubstituteFamily(std::string_view face);

// A dialog font: face and size in points.
QFont DialogFont(std::string_view face, int points);

// A painting font as the window procedures mean it: `height` is the whole
// character cell in pixels (ascent plus descent), a `width` above 0 the
// average character width.
QFont PixelFont(const ui::Font& font);

}  // namespace ui::qt
