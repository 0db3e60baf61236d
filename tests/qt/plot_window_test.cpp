// The plotter on the Qt backend: three measured pairs put into the table,
// the plotter opened by the main window's command 128, and its painted
// picture checked by pixels: the two axes and a cross at a data point.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/retortix.h"
#include "measurement/plot_axis.h"
#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
#include "qt/measured_pairs.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace {

using rtx::test::BoxHolds;
using rtx::test::CloseAboutBox;
using rtx::test::PixelAt;
using rtx::test::Red;
using rtx::test::RunDeadline;
using rtx::test::ShownDialog;
using rtx::test::UserDriver;

bool Black(unsigned rgb) { return rgb == 0x000000u; }

void PutPairs(rtx::State& state) {
    constexpr double kX[] = {1, 4, 9};
    constexpr double kY[] = {2, 8, 5};
    rtx::test::PutMeasuredPairs(state, kX, kY);
}

TEST(PlotWindowQt, AxesAndCrossesArePaintedWhereTheMappingPutsThem) {
    auto state = std::make_unique<rtx::State>();
    if (const char* home = std::getenv("RTX_HOME")) state->shell.programFolder = home;
    ui::qt::AppWindow* plotter = nullptr;
    ui::Image image;
    QString title;
    const std::size_t plotFlag = static_cast<std::size_t>(rtx::WorkingWindow::Plotter);

    UserDriver driver({
        CloseAboutBox,
        [&] {
            PutPairs(*state);
            QTimer::singleShot(0, [&] { rtx::RunMainCommand(*state, 128); });
            return true;
        },
        [&] {
            const rtx::WindowOpenFlag& flag = state->shell.windowOpenFlags[plotFlag];
            if (!flag.open) return false;
            plotter = dynamic_cast<ui::qt::AppWindow*>(flag.window);
            if (plotter == nullptr) return false;
            title = plotter->windowTitle();
            image = plotter->CaptureClient();
            state->shell.mainWindow->Destroy();
            return true;
        },
    });
    const RunDeadline deadline("the plotter", 20000);

    EXPECT_EQ(rtx::RunRetortix(*state), 0);
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(title, QStringLiteral("Meßwert - Graph"));
    ASSERT_GT(image.width, 200);
    ASSERT_GT(image.height, 200);
    const rtx::PlotArea area{image.width, image.height};
    const int bottom = image.height - 15;
    EXPECT_EQ(PixelAt(image, 60, image.height / 2), 0x000000u);     // the Y axis at the left
    EXPECT_EQ(PixelAt(image, image.width / 2, bottom), 0x000000u);  // the X axis at the bottom
    EXPECT_EQ(PixelAt(image, image.width / 2, bottom - 40), 0xFFFFFFu);
    // The cross at (4, 8): red at its centre, its arms reaching 7 pixels.
    const int column = rtx::PixelX(4, {1, 9}, area).value();
    const int row = rtx::PixelY(8, {2, 8}, area).value();
    EXPECT_TRUE(Red(PixelAt(image, column, row + 3)));
    EXPECT_TRUE(Red(PixelAt(image, column - 6, row)));
    EXPECT_FALSE(BoxHolds(image, column + 20, row + 20, column + 40, row + 40, Red));
    EXPECT_TRUE(BoxHolds(image, 0, bottom + 1, image.width, image.height, Black));  // X numbering
}

}  // namespace
