#pragma once
// The program's icon as the files of a freedesktop icon theme, drawn from the
// program's own picture: THEME/NxN/apps/NAME.png for each size and
// THEME/scalable/apps/NAME.svg. The build writes them for the installation.

#include <array>
#include <string>

#include "platform/ui/picture.h"

namespace ui::qt {

inline constexpr std::array<int, 8> kIconThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Works without a screen: when no Qt application runs it makes one on the
// offscreen platform for the time of the call. False when a file could not
// be drawn or saved.
bool WriteIconTheme(const ui::Picture& picture, const std::string& themeFolder, const std::string& name);

}  // namespace ui::qt
