#pragma once
// Plain geometry in pixels or dialog units, as the caller states.

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Colour {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
};

inline constexpr Colour kLightGrey{192, 192, 192};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

}  // namespace ui
