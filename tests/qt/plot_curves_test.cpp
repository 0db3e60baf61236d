// The plotter's curves on the Qt backend: y = x^2 at x = 1..5 painted as the
// fitted parabola (type 2), the natural spline (type 8) and the bars (type
// 13), each checked by pixels where the mapping puts the curve.

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <span>

#include "app/retortix.h"
#include "measurement/plot_axis.h"
#include "numerics/cubic_spline.h"
#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
#include "qt/measured_pairs.h"
#include "shell/state.h"

namespace {

using rtx::test::BoxHolds;
using rtx::test::CloseAboutBox;
using rtx::test::PixelAt;
using rtx::test::RunDeadline;
using rtx::test::UserDriver;

constexpr double kX[] = {1, 2, 3, 4, 5};
constexpr double kY[] = {1, 4, 9, 16, 25};

bool Blue(unsigned rgb) { return (rgb >> 16) < 0x40 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) > 0xC0; }
bool Black(unsigned rgb) { return rgb == 0x000000u; }

void PutPairs(rtx::State& state) {
    rtx::test::PutMeasuredPairs(state, kX, kY);
    state.plotSettings.showGrid = false;  // only the curve and the data inside the frame
}

struct Pictures {
    ui::Image parabola;
    ui::Image spline;
    ui::Image bars;
};

// The plotter opened by command 128 and painted once for each type.
Pictures PaintTypes(rtx::State& state) {
    Pictures pictures;
    const std::size_t plotFlag = static_cast<std::size_t>(rtx::WorkingWindow::Plotter);
    UserDriver driver({
        CloseAboutBox,
        [&] {
            PutPairs(state);
            QTimer::singleShot(0, [&] { rtx::RunMainCommand(state, 128); });
            return true;
        },
        [&] {
            const rtx::WindowOpenFlag& flag = state.shell.windowOpenFlags[plotFlag];
            auto* plotter = flag.open ? dynamic_cast<ui::qt::AppWindow*>(flag.window) : nullptr;
            if (plotter == nullptr) return false;
            for (auto [type, image] : {std::pair{2, &pictures.parabola}, std::pair{8, &pictures.spline},
                                       std::pair{13, &pictures.bars}}) {
                state.plotSettings.graphType = static_cast<std::uint8_t>(type);
                state.measurement.fitComputed = false;
                *image = plotter->CaptureClient();
            }
            state.shell.mainWindow->Destroy();
            return true;
        },
    });
    const RunDeadline deadline("the plotter's curves", 20000);
    EXPECT_EQ(rtx::RunRetortix(state), 0);
    EXPECT_TRUE(driver.Finished());
    return pictures;
}

// Whether the curve passes within two pixels of (x, y), and not 30 pixels above or below it.
void ExpectCurveThrough(const ui::Image& image, double x, double y, rtx::AxisRange yView) {
    const rtx::PlotArea area{image.width, image.height};
    const int column = rtx::PixelX(x, {1, 5}, area).value();
    const int row = rtx::PixelY(y, yView, area).value();
    EXPECT_TRUE(BoxHolds(image, column - 2, row - 2, column + 3, row + 3, Blue)) << x;
    EXPECT_FALSE(BoxHolds(image, column - 2, row - 33, column + 3, row - 27, Blue)) << x;
    EXPECT_FALSE(BoxHolds(image, column - 2, row + 27, column + 3, row + 33, Blue)) << x;
}

TEST(PlotCurvesQt, TheParabolaTheSplineAndTheBarsArePaintedWhereTheMappingPutsThem) {
    auto state = std::make_unique<rtx::State>();
    if (const char* home = std::getenv("RTX_HOME")) state->shell.programFolder = home;
    const Pictures pictures = PaintTypes(*state);
    ASSERT_GT(pictures.parabola.width, 200);
    ASSERT_GT(pictures.parabola.height, 200);

    // The fit of exact squares is the parabola itself.
    for (double x : {1.5, 2.5, 3.5, 4.5}) ExpectCurveThrough(pictures.parabola, x, x * x, {1, 25});

    // The spline, between the knots, where an independent evaluation puts it.
    const rtx::CubicSpline spline = rtx::NaturalCubicSpline({std::span(kX), std::span(kY)}).value();
    for (double x : {1.5, 2.5, 3.5, 4.5}) {
        ExpectCurveThrough(pictures.spline, x, rtx::EvaluateSpline(spline, x).value(), {1, 25});
    }

    // The bars stand on 0 (the Y view lowered to it): the first one from x = 1
    // to 2 at height 1, the third from 3 to 4 at height 9, filled light blue
    // inside their black edges, white above; nothing after the last point.
    const ui::Image& bars = pictures.bars;
    const rtx::PlotArea area{bars.width, bars.height};
    const auto column = [&](double x) { return rtx::PixelX(x, {1, 5}, area).value(); };
    const auto row = [&](double y) { return rtx::PixelY(y, {0, 25}, area).value(); };
    EXPECT_EQ(PixelAt(bars, column(3.5), row(4.5)), 0xBFBFFFu);
    EXPECT_EQ(PixelAt(bars, column(3.5), row(9)), 0x000000u);
    EXPECT_EQ(PixelAt(bars, column(3.5), row(9) - 3), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(bars, column(4), row(4.5)), 0x000000u);
    EXPECT_EQ(PixelAt(bars, column(1.5), row(0.5)), 0xBFBFFFu);
    EXPECT_FALSE(BoxHolds(bars, column(5) + 2, 0, bars.width, row(0) - 2, Black));
}

}  // namespace
