#pragma once
// How a window's outer frame divides into non-client parts and the client
// area. A window's rect is its outer frame; the client is what the caption,
// the frame, the menu bar and the scroll bars leave. Menu bar and scroll bars
// have the same fixed sizes in every backend; caption and frame are what the
// platform draws, 0 where it draws none (headless, or Qt without a window
// manager), so that a window spec gives the same client size in both.

#include "platform/ui/geometry.h"

namespace ui {

struct WindowSpec;

inline constexpr int kMenuBarHeight = 20;
inline constexpr int kScrollBarWidth = 16;  // the height of a horizontal bar, too

// What the platform draws around a window: the caption's height and the
// frame's width on each side.
struct FrameMetrics {
    int caption = 0;
    int frame = 0;
};

// The client size of a window of this spec whose outer frame has this size;
// never negative.
Size ClientSizeOf(Size outer, const WindowSpec& spec, FrameMetrics metrics);

}  // namespace ui
