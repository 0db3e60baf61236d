#include "platform/ui/segment_clip.h"

#include <algorithm>

namespace ui {

std::optional<Segment> ClipSegment(const Segment& segment, const ClipBox& box) {
    double enter = 0.0;
    double leave = 1.0;
    const double dx = segment.x1 - segment.x0;
    const double dy = segment.y1 - segment.y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {segment.x0 - box.left, box.right - segment.x0, segment.y0 - box.top,
                         box.bottom - segment.y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) return std::nullopt;
    return Segment{segment.x0 + enter * dx, segment.y0 + enter * dy, segment.x0 + leave * dx,
                   segment.y0 + leave * dy};
}

}  // namespace ui
