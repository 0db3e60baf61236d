#include "platform/ui/window_frame.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace ui {

Size ClientSizeOf(Size outer, const WindowSpec& spec, FrameMetrics metrics) {
    const bool vertical = spec.scrollBars == ScrollBars::Vertical || spec.scrollBars == ScrollBars::Both;
    const bool horizontal = spec.scrollBars == ScrollBars::Horizontal || spec.scrollBars == ScrollBars::Both;
    const int width = outer.width - 2 * metrics.frame - (vertical ? kScrollBarWidth : 0);
    const int height = outer.height - metrics.caption - 2 * metrics.frame -
                       (spec.menu != nullptr ? kMenuBarHeight : 0) - (horizontal ? kScrollBarWidth : 0);
    return {std::max(width, 0), std::max(height, 0)};
}

}  // namespace ui
