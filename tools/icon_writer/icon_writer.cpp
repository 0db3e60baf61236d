// Writes the program's icon into a freedesktop icon theme folder (PNG at
// every size and SVG), drawn from the program's own picture, so the
// installation's icons are made by the build and never committed.
//
//   icon_writer THEME_FOLDER

#include <cstdio>

#include "platform/qt/icon_theme.h"
#include "resources/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_writer THEME_FOLDER\n");
        return 2;
    }
    if (!ui::qt::WriteIconTheme(rtx::ApplicationIcon(), argv[1], "retortix")) {
        std::fprintf(stderr, "icon_writer: the icons cannot be written into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
