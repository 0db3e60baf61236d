#include "measurement/plot_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/text_routines.h"

namespace rtx {

namespace {

// 10^(k-1) for k = -7..7, exact as written.
constexpr std::array<double, 15> kUnits = {1e-8, 1e-7, 1e-6,  1e-5, 1e-4, 1e-3, 0.01, 0.1,
                                           1.0,  10.0, 100.0, 1e3,  1e4,  1e5,  1e6};
constexpr int kSmallestTabledPower = -7;
constexpr int kLargestTabledPower = 7;
constexpr double kMostTicks = 50.0;
constexpr double kFewestTicks = 2.0;
constexpr double kRoundingNudge = 0.001;
constexpr double kTruncatedBelow = 1e8;
constexpr double kWholeNumbersBelow = 1e8;
// s + i·u covers K ≤ 50 units plus the steps the start and end add; the cap
// keeps the loop short even where u is below the precision of s.
constexpr int kMostTickSteps = 64;
constexpr int kLabelCharacters = 9;
constexpr int kXLabelLeft = 9;
constexpr int kXLabelAboveAxis = 14;
constexpr int kXLabelGap = 8;
constexpr int kYLabelLeft = 80;
constexpr int kYLabelUp = 7;
constexpr int kYLabelTopMargin = 2;
constexpr int kLowestTickRow = 4;
// The smallest unit 10^-8 gets its eight decimals, so that its ticks are
// not all shown as 0.0000000.
constexpr int kMostDecimals = 8;

int LabelStep(int count, Axis axis) {
    const int single = axis == Axis::X ? 10 : 20;
    const int twice = axis == Axis::X ? 20 : 30;
    if (count <= single) return 1;
    if (count <= twice) return 2;
    return 5;
}

double Nudged(double value, double unit) {
    return value / unit + (value > 0 ? kRoundingNudge : -kRoundingNudge);
}

double Truncated(double t) { return std::fabs(t) < kTruncatedBelow ? std::trunc(t) : t; }

bool IsZero(double value, double unit) { return std::fabs(value) < unit / 1000; }

std::string WithoutBlanks(std::string text) {
    RemoveBlanks(text);
    return text;
}

int Width(const std::string& text) { return static_cast<int>(text.size()) * kLabelCharWidth; }

std::optional<int> TickPixel(const AxisFrame& frame, Axis axis, double value) {
    return axis == Axis::X ? PixelX(value, frame.x, frame.area) : PixelY(value, frame.y, frame.area);
}

// The large ticks at values from the minimum on, with their pixels.
template <typename Visit>
void ForEachTick(const AxisFrame& frame, Axis axis, const TickPlan& plan, Visit visit) {
    const double minimum = axis == Axis::X ? frame.x.min : frame.y.min;
    const int count = TickCount(plan);
    for (int i = 0; i < count; ++i) {
        const double value = TickValue(plan, i);
        if (value < minimum - plan.unit * kRoundingNudge) continue;
        const std::optional<int> pixel = TickPixel(frame, axis, value);
        if (!pixel || (axis == Axis::Y && *pixel <= kLowestTickRow)) continue;
        visit(value, *pixel, i % plan.labelStep == 0);
    }
}

}  // namespace

double ChooseTickUnit(double range) {
    const int k = static_cast<int>(std::trunc(std::log10(range)));
    double unit = k >= kSmallestTabledPower && k <= kLargestTabledPower
                      ? kUnits[static_cast<std::size_t>(k - kSmallestTabledPower)]
                      : std::pow(10.0, k) / 10;
    if (range / unit > kMostTicks) {
        unit *= 10;
    } else if (range / unit < kFewestTicks) {
        unit /= 10;
    }
    return unit;
}

TickPlan PlanTicks(AxisRange range, Axis axis) {
    TickPlan plan;
    const double extent = range.max - range.min;
    plan.unit = ChooseTickUnit(extent);
    plan.count = static_cast<int>(std::trunc(extent / plan.unit));
    plan.labelStep = LabelStep(plan.count, axis);
    plan.start = range.min == 0.0 ? 0.0 : plan.unit * Truncated(Nudged(range.min, plan.unit));
    plan.end = plan.unit * (Truncated(Nudged(range.max, plan.unit)) + 1);
    return plan;
}

int TickCount(const TickPlan& plan) {
    const double steps = (plan.end - plan.start) / plan.unit;
    if (!std::isfinite(steps) || steps < 0) return 0;
    return static_cast<int>(std::min<double>(kMostTickSteps, std::floor(steps + kRoundingNudge) + 1));
}

double TickValue(const TickPlan& plan, int i) { return plan.start + i * plan.unit; }

std::string TickLabel(double value, double unit) {
    if (IsZero(value, unit)) value = 0.0;
    const long decimals = std::lround(-std::log10(unit));
    if (decimals <= 0) {
        if (std::fabs(value) >= kWholeNumbersBelow) return Format("%9.4E", value);
        return Format("%9ld", static_cast<long>(std::trunc(value)));
    }
    if (value == 0.0) return std::string(kLabelCharacters - 1, ' ') + "0";
    if (decimals > kMostDecimals) return Format("%9.4E", value);
    return Format("%9.*f", static_cast<int>(decimals), value);
}

std::vector<Tick> AxisTicks(const AxisFrame& frame, Axis axis, const TickPlan& plan) {
    std::vector<Tick> ticks;
    ForEachTick(frame, axis, plan, [&](double, int pixel, bool large) { ticks.push_back({pixel, large}); });
    return ticks;
}

std::vector<PlacedLabel> AxisLabels(const AxisFrame& frame, Axis axis, const TickPlan& plan) {
    const int yAxis = YAxisColumn(frame.x, frame.area);
    const int xAxis = XAxisRow(frame.y, frame.area);
    const int xLabelTop = xAxis - kXLabelAboveAxis + kLabelCharHeight;
    std::vector<PlacedLabel> labels;
    ForEachTick(frame, axis, plan, [&](double value, int pixel, bool large) {
        if (!large) return;
        if (axis == Axis::X) {
            std::string text = WithoutBlanks(TickLabel(value, plan.unit));
            const int left = pixel - kXLabelLeft;
            const int right = left + Width(text);
            const bool overlaps =
                !labels.empty() && left < labels.back().topLeft.x + Width(labels.back().text) + kXLabelGap;
            const bool meetsYAxis = left <= yAxis && yAxis < right;
            if (overlaps || left < 0 || right > frame.area.width || meetsYAxis) return;
            labels.push_back({{left, xLabelTop}, std::move(text)});
        } else {
            std::string text = TickLabel(value, plan.unit);
            text.erase(0, text.find_first_not_of(' '));
            // Right-aligned in the nine characters before the axis.
            const int left = yAxis - kYLabelLeft + kLabelCharacters * kLabelCharWidth - Width(text);
            const int top = pixel - kYLabelUp;
            const bool overlaps = !labels.empty() && top + kLabelCharHeight > labels.back().topLeft.y;
            const bool onXNumbering =
                top < xLabelTop + kLabelCharHeight && top + kLabelCharHeight > xLabelTop;
            if (overlaps || left < 0 || top < kYLabelTopMargin ||
                top + kLabelCharHeight >= frame.area.height || onXNumbering) {
                return;
            }
            labels.push_back({{left, top}, std::move(text)});
        }
    });
    return labels;
}

}  // namespace rtx
