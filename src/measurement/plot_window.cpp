#include "measurement/plot_window.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "measurement/plot_axes.h"
#include "measurement/plot_bars.h"
#include "measurement/plot_data_curve.h"
#include "measurement/plot_function.h"
#include "numerics/function_commands.h"
#include "platform/ui/message_box.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {

constexpr int kLeft = 80;
constexpr int kTop = 105;
constexpr int kWidthLeftFree = 100;
constexpr int kHeightLeftFree = 110;
constexpr ui::Colour kRed{255, 0, 0};
constexpr ui::Colour kBlue{0, 0, 255};
constexpr ui::Colour kGridGrey{0xC0, 0xC0, 0xC0};
constexpr ui::Colour kBarBlue{0xBF, 0xBF, 0xFF};

AxisRange XOf(const PlotBounds& bounds) { return {bounds.xMin, bounds.xMax}; }
AxisRange YOf(const PlotBounds& bounds) { return {bounds.yMin, bounds.yMax}; }
PlotBounds BoundsOf(AxisRange x, AxisRange y) { return {x.min, x.max, y.min, y.max}; }

ui::Point ToPoint(PixelPoint point) { return {point.x, point.y}; }

std::vector<std::optional<ui::Point>> ToPoints(const PixelLine& line) {
    std::vector<std::optional<ui::Point>> points;
    points.reserve(line.size());
    for (const std::optional<PixelPoint>& point : line) {
        points.push_back(point ? std::optional<ui::Point>(ToPoint(*point)) : std::nullopt);
    }
    return points;
}

void DrawSegments(ui::Painter& painter, const std::vector<PixelSegment>& segments) {
    for (const PixelSegment& segment : segments) painter.DrawLine(ToPoint(segment.from), ToPoint(segment.to));
}

void DrawAxes(ui::Painter& painter, const PlotAxes& axes) {
    painter.SetPen({ui::kBlack, 1, ui::PenStyle::Solid});
    DrawSegments(painter, axes.axes);
    DrawSegments(painter, axes.ticks);
    painter.SetPen({kGridGrey, 1, ui::PenStyle::Dotted});
    DrawSegments(painter, axes.grid);
    if (axes.labels.empty()) return;
    painter.SetFont({"Courier New", kLabelCharHeight, kLabelCharWidth, ui::Weight::Bold, ui::Pitch::Fixed});
    painter.SetTextColour(ui::kBlack);
    for (const PlacedLabel& label : axes.labels) painter.DrawText(ToPoint(label.topLeft), label.text);
}

void DrawCurve(ui::Painter& painter, const PixelLine& line) {
    if (line.empty()) return;
    painter.SetPen({kBlue, 1, ui::PenStyle::Solid});
    painter.DrawPolylineWithGaps(ToPoints(line));
}

void DrawBars(ui::Painter& painter, const std::vector<PlotBar>& bars) {
    painter.SetPen({ui::kBlack, 1, ui::PenStyle::Solid});
    for (const PlotBar& bar : bars) {
        if (bar.inside) {
            const PixelRect& inside = *bar.inside;
            painter.FillRectangle({inside.x, inside.y, inside.width, inside.height}, kBarBlue);
        }
        for (const PixelSegment& edge : bar.edges) painter.DrawLine(ToPoint(edge.from), ToPoint(edge.to));
    }
}

// The frame bounds: a usable copy of the view, kept for the inverse mapping of a drag.
AxisFrame TakeFrame(State& state, PlotArea area) {
    PlotView& view = state.plotView;
    const AxisRange x = UsableRange(XOf(view.view));
    const AxisRange y = UsableRange(YOf(view.view));
    view.frame = BoundsOf(x, y);
    return {x, y, area};
}

void PaintAxes(State& state, ui::Painter& painter, const AxisFrame& frame) {
    const PlotSettings& settings = state.plotSettings;
    const PlotAxes axes = LayOutAxes(frame, settings.showGrid, settings.showLabels);
    DrawAxes(painter, axes);
    state.plotView.tickUnitX = axes.tickUnitX;
    state.plotView.tickUnitY = axes.tickUnitY;
}

void PaintFunctionMode(State& state, ui::Painter& painter, PlotArea area) {
    PlotSettings& settings = state.plotSettings;
    PlotBounds& bounds = state.plotView.view;
    const std::optional<CurveFunction> curve =
        FunctionCurve(state.numerics.functionParser, state.numerics.currentFunctionText);
    if (curve && settings.functionYAuto) {
        const std::optional<AxisRange> y = FunctionYView(*curve, UsableRange(XOf(bounds)), area);
        if (y) SetPlotBounds(state.plotView, BoundsOf(XOf(bounds), *y));
    }
    if (settings.zeroOrigin && settings.functionYAuto && bounds.yMax > 0) bounds.yMin = 0;
    const AxisFrame frame = TakeFrame(state, area);
    PaintAxes(state, painter, frame);
    if (curve) DrawCurve(painter, SampleCurve(frame, *curve));
}

void Autoscale(State& state) {
    MeasurementTable& table = state.measurement;
    PlotSettings& settings = state.plotSettings;
    PlotBounds& bounds = state.plotView.view;
    if (settings.autoscaleX && settings.autoscaleY) RecomputeRanges(table, state.plotView);
    if (settings.autoscaleX) {
        bounds.xMin = table.xMin;
        bounds.xMax = table.xMax;
    }
    if (settings.autoscaleY) {
        bounds.yMin = table.yMin;
        bounds.yMax = table.yMax;
    }
    if (settings.zeroOrigin) {
        if (settings.autoscaleX && bounds.xMax > 0) bounds.xMin = 0;
        if (settings.autoscaleY && bounds.yMax > 0) bounds.yMin = 0;
    }
    // Bars stand on 0 and carry no crosses, for good.
    if (settings.graphType == kBarsGraphType) {
        if (bounds.yMin > 0) {
            bounds.yMin = 0;
            settings.autoscaleY = false;
        }
        settings.showPoints = false;
    }
}

// The curve of the graph type over the measured values; the run of its
// silent fit or spline check, if any, in the result.
PlotPaint PaintTypeCurve(State& state, ui::Painter& painter, const AxisFrame& frame,
                         std::span<const double> xs, std::span<const double> ys) {
    const int type = state.plotSettings.graphType;
    if (type == kFunctionGraphType) {
        const std::optional<CurveFunction> curve =
            FunctionCurve(state.numerics.functionParser, state.numerics.currentFunctionText);
        if (curve) DrawCurve(painter, SampleCurve(frame, *curve));
        return {};
    }
    if (type == kBarsGraphType) {
        DrawBars(painter, DataBars(xs, ys, frame));
        return {};
    }
    const DataCurve curve = DataCurveOfType(type, state.measurement, state.numerics.fit);
    if (curve.curve) DrawCurve(painter, SampleCurve(frame, *curve.curve));
    return {.sorted = true, .curveRefreshed = curve.refreshed, .notice = curve.notice};
}

PlotPaint PaintMeasuredValues(State& state, ui::Painter& painter, PlotArea area) {
    MeasurementTable& table = state.measurement;
    const auto count = static_cast<std::size_t>(table.count);
    if (!(table.x[count] > table.x[1])) return {.sorted = false, .notice = std::nullopt};
    Autoscale(state);
    const AxisFrame frame = TakeFrame(state, area);
    PaintAxes(state, painter, frame);
    const std::span<const double> xs(&table.x[1], count);
    const std::span<const double> ys(&table.y[1], count);
    const PlotSettings& settings = state.plotSettings;
    if (settings.graphType == kLinesGraphType) DrawCurve(painter, DataLine(xs, ys, frame));
    if (settings.showPoints) {
        painter.SetPen({kRed, 1, ui::PenStyle::Solid});
        for (const Marker& marker : DataMarkers(xs, ys, frame)) {
            painter.DrawCrossMarker(ToPoint(marker.centre), marker.halfSize, marker.thickness);
        }
    }
    return PaintTypeCurve(state, painter, frame, xs, ys);
}

std::vector<std::uint64_t> BitsOf(std::span<const double> values) {
    std::vector<std::uint64_t> bits;
    bits.reserve(values.size());
    for (const double value : values) bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

class PlotWindow final : public ui::WindowProcedure {
public:
    explicit PlotWindow(State& state) : state_(state) {}

    void OnCreate(ui::Window& window) override {
        window_ = &window;
        state_.tableHooks.repaintPlotter = [this] { window_->Invalidate(); };
    }

    void OnPaint(ui::Window& window, ui::Painter& painter) override {
        const ui::Size size = window.ClientSize();
        const PlotArea area{size.width, size.height};
        const PlotPaint paint = PaintPlot(state_, painter, area);
        if (!paint.sorted) WarnUnsorted(window);
        if (paint.curveRefreshed) NoticeCurveRefusal(window, paint.notice);
        if (dragging_) painter.DrawFocusRectangle(DragRectangle());
    }

    void OnKeyDown(ui::Window& window, const ui::KeyEvent& key) override {
        if (!HasSomethingToDraw()) return;
        PlotBounds& bounds = state_.plotView.view;
        AxisRange x = XOf(bounds);
        AxisRange y = YOf(bounds);
        switch (key.virtualKey) {
            case ui::vk::Left:
            case ui::vk::Right:
                state_.plotSettings.autoscaleX = false;
                x = Panned(x, state_.plotView.tickUnitX, key.virtualKey == ui::vk::Right ? 1 : -1);
                break;
            case ui::vk::Up:
            case ui::vk::Down:
                YAutoscale() = false;
                y = Panned(y, state_.plotView.tickUnitY, key.virtualKey == ui::vk::Up ? 1 : -1);
                break;
            case ui::vk::Plus:
            case ui::vk::Add:
                StopAutoscale();
                x = ZoomedIn(x);
                y = ZoomedIn(y);
                break;
            case ui::vk::Minus:
            case ui::vk::Subtract:
                StopAutoscale();
                x = ZoomedOut(x);
                y = ZoomedOut(y);
                break;
            default:
                return;
        }
        SetPlotBounds(state_.plotView, BoundsOf(x, y));
        window.Invalidate();
    }

    void OnMouse(ui::Window& window, const ui::MouseEvent& event) override {
        if (event.action != ui::MouseAction::Move) return;
        const PixelPoint point{event.position.x, event.position.y};
        const ui::Size size = window.ClientSize();
        const PlotArea area{size.width, size.height};
        if (event.leftHeld) {
            if (!dragging_ && HasSomethingToDraw() && StartsDrag(point, area)) {
                dragging_ = true;
                dragStart_ = point;
            }
            if (dragging_) {
                dragEnd_ = point;
                window.Invalidate();
            }
            return;
        }
        if (!dragging_) return;
        dragging_ = false;
        dragEnd_ = point;
        ZoomToDrag(window, area);
        window.Invalidate();
    }

    void OnDestroy(ui::Window&) override {
        state_.tableHooks.repaintPlotter = nullptr;
        ClearWindowOpenFlag(state_, WorkingWindow::Plotter);
    }

private:
    bool HasSomethingToDraw() const { return state_.measurement.hasY || state_.measurement.functionPlotMode; }

    bool& YAutoscale() {
        PlotSettings& settings = state_.plotSettings;
        return state_.measurement.functionPlotMode ? settings.functionYAuto : settings.autoscaleY;
    }

    void StopAutoscale() {
        state_.plotSettings.autoscaleX = false;
        YAutoscale() = false;
    }

    ui::Rect DragRectangle() const {
        const int left = std::min(dragStart_.x, dragEnd_.x);
        const int top = std::min(dragStart_.y, dragEnd_.y);
        return {left, top, std::abs(dragEnd_.x - dragStart_.x), std::abs(dragEnd_.y - dragStart_.y)};
    }

    void ZoomToDrag(ui::Window& window, PlotArea area) {
        const PlotBounds& frame = state_.plotView.frame;
        const DragZoom zoom = ZoomToRectangle(dragStart_, dragEnd_, XOf(frame), YOf(frame), area);
        switch (zoom.outcome) {
            case DragZoom::Outcome::Unchanged:
                return;
            case DragZoom::Outcome::TooFine:
                ui::MessageBox(&window, "Bitte skalieren Sie Ihre Werte ggfs. um !",
                               "Max. Zoomgrenze erreicht !", ui::Icon::Warning);
                return;
            case DragZoom::Outcome::Zoomed:
                StopAutoscale();
                SetPlotBounds(state_.plotView, BoundsOf(zoom.x, zoom.y));
                return;
        }
    }

    // Shown after the paint that found the fault, and again only after the
    // ends of the X column changed.
    void WarnUnsorted(ui::Window& window) {
        const MeasurementTable& table = state_.measurement;
        const UnsortedEnds ends{table.count, table.x[1], table.x[static_cast<std::size_t>(table.count)]};
        if (warnedFor_ == ends) return;
        warnedFor_ = ends;
        window.PostAfterPaint([&window] {
            ui::MessageBox(&window, "X-Werte bitte sortieren lassen !", "X-Achsen-Grenzen inkorrekt",
                           ui::Icon::Warning);
        });
    }

    // A refusal of the curve's fit or spline is shown after the paint, and
    // again only when the type or the values changed: a cell committed with
    // its old value also asks for a new fit.
    void NoticeCurveRefusal(ui::Window& window, const std::optional<NumericMessage>& notice) {
        const MeasurementTable& table = state_.measurement;
        const auto count = static_cast<std::size_t>(table.count);
        CurveData data{state_.plotSettings.graphType, BitsOf({&table.x[1], count}),
                       BitsOf({&table.y[1], count})};
        const bool changed = !(checkedFor_ == data);
        checkedFor_ = std::move(data);
        if (!notice || !changed) return;
        window.PostAfterPaint([&window, shown = *notice] { ShowNumericMessage(&window, shown); });
    }

    State& state_;
    ui::Window* window_ = nullptr;
    // The values as bit patterns, so that equal values compare equal even when not finite.
    struct CurveData {
        int graphType = 0;
        std::vector<std::uint64_t> x;
        std::vector<std::uint64_t> y;
        bool operator==(const CurveData&) const = default;
    };
    std::optional<CurveData> checkedFor_;  // the data the last fit or spline check ran on
    struct UnsortedEnds {
        int count = 0;
        double first = 0.0;
        double last = 0.0;
        bool operator==(const UnsortedEnds&) const = default;
    };
    std::optional<UnsortedEnds> warnedFor_;
    bool dragging_ = false;
    PixelPoint dragStart_;
    PixelPoint dragEnd_;
};

}  // namespace

PlotPaint PaintPlot(State& state, ui::Painter& painter, PlotArea area) {
    const MeasurementTable& table = state.measurement;
    if (table.functionPlotMode) {
        PaintFunctionMode(state, painter, area);
        return {};
    }
    if (table.count > 1 && table.hasY) return PaintMeasuredValues(state, painter, area);
    return {};
}

ui::Window* CreatePlotWindow(State& state) {
    const ui::Size screen = state.shell.screenSize;
    ui::WindowSpec spec;
    spec.className = "MESS_PLOT";
    spec.scriptName = "plot";
    spec.title = "Meßwert - Graph";
    spec.rect = ui::Rect{kLeft, kTop, screen.width - kWidthLeftFree, screen.height - kHeightLeftFree};
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    return CreateOwnedWindow<PlotWindow>(state, spec);
}

}  // namespace rtx
