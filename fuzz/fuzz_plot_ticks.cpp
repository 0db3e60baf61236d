// The plotter's ticks and labels on arbitrary ranges and window sizes: any
// pair of doubles is made usable, the tick loop ends within its bound, no
// label is drawn outside the window, the labels of an axis never overlap,
// and the curve sampler and the pixel mapping stay inside their limits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "measurement/plot_curve.h"
#include "measurement/plot_ticks.h"

namespace {

// Cell height minus the descent: the digits end this far below the label's top.
constexpr int kDigitBottom = 13;

bool IsNegativeZero(const std::string& text) {
    return text.front() == '-' && std::strtod(text.c_str(), nullptr) == 0.0;
}

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    if (size >= sizeof(T)) {
        std::memcpy(&value, data, sizeof(T));
        data += sizeof(T);
        size -= sizeof(T);
    }
    return value;
}

void CheckAxis(const rtx::AxisFrame& frame, rtx::Axis axis) {
    const rtx::AxisRange range = axis == rtx::Axis::X ? frame.x : frame.y;
    const rtx::TickPlan plan = rtx::PlanTicks(range, axis);
    fuzz::Require(std::isfinite(plan.unit) && plan.unit > 0);
    fuzz::Require(plan.count >= 2 && plan.count <= 50);
    fuzz::Require(rtx::TickCount(plan) <= 64);
    rtx::AxisTicks(frame, axis, plan);
    const std::vector<rtx::PlacedLabel> labels = rtx::AxisLabels(frame, axis, plan);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const rtx::PlacedLabel& label = labels[i];
        const int width = static_cast<int>(label.text.size()) * rtx::kLabelCharWidth;
        fuzz::Require(!label.text.empty() && label.text.front() != ' ');
        fuzz::Require(!IsNegativeZero(label.text));
        fuzz::Require(label.topLeft.x >= 0 && label.topLeft.x + width <= frame.area.width);
        fuzz::Require(label.topLeft.y >= 0 && label.topLeft.y + kDigitBottom <= frame.area.height);
        if (i == 0) continue;
        const rtx::PlacedLabel& previous = labels[i - 1];
        if (axis == rtx::Axis::X) {
            const int previousWidth = static_cast<int>(previous.text.size()) * rtx::kLabelCharWidth;
            fuzz::Require(label.topLeft.x >= previous.topLeft.x + previousWidth);
        } else {
            fuzz::Require(label.topLeft.y + rtx::kLabelCharHeight <= previous.topLeft.y);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double x0 = Take<double>(data, size);
    const double x1 = Take<double>(data, size);
    const double y0 = Take<double>(data, size);
    const double y1 = Take<double>(data, size);
    // Windows from 71 × 26 (a plot area of one pixel) to 4166 × 4121.
    const int width = 71 + Take<std::uint16_t>(data, size) % 4096;
    const int height = 26 + Take<std::uint16_t>(data, size) % 4096;
    const rtx::AxisFrame frame{rtx::UsableRange({x0, x1}), rtx::UsableRange({y0, y1}), {width, height}};
    for (const rtx::AxisRange& range : {frame.x, frame.y}) {
        fuzz::Require(std::isfinite(range.min) && std::isfinite(range.max) && range.min < range.max);
        fuzz::Require(std::isfinite(range.max - range.min));
    }
    CheckAxis(frame, rtx::Axis::X);
    CheckAxis(frame, rtx::Axis::Y);
    const rtx::PixelLine line =
        rtx::SampleCurve(frame, [&](double x) -> std::optional<double> { return x * x0; });
    fuzz::Require(line.size() <= static_cast<std::size_t>(width));
    for (const auto& point : line) {
        if (point)
            fuzz::Require(point->y >= 0 && point->y <= height && point->x >= 60 && point->x <= width - 10);
    }
    return 0;
}
