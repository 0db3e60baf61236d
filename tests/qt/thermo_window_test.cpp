// The thermochemistry window on the Qt backend: the painted listing with
// its coloured header and row numbers, the rules and the inverted name cell
// of the current record, and a click that selects a row.

#include "thermo/thermo_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/app_window.h"
#include "shell/state.h"

namespace {

unsigned PixelAt(const ui::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

// Whether any pixel of the rectangle has the colour.
bool AnyPixel(const ui::Image& image, int x, int y, int width, int height, unsigned rgb) {
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) {
            if (PixelAt(image, i, j) == rgb) return true;
        }
    }
    return false;
}

class ThermoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"CO2", "H2O(g)", "N2", "O2"}) {
            rtx::InsertRecord(state_.thermoPool, {name, 200.0, -100.0, 30.0, -90.0, 29.0, 4.0, -1.0});
        }
        state_.thermoPool.currentRecord = 2;
        state_.thermoPool.firstVisible = 1;
        window_ = rtx::CreateThermoWindow(state_);
        ASSERT_NE(window_, nullptr);
        state_.shell.windowOpenFlags[static_cast<std::size_t>(rtx::WorkingWindow::Thermo)] = {true, window_};
    }
    void TearDown() override {
        if (window_ != nullptr) window_->Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget& Client() { return *dynamic_cast<ui::qt::AppWindow&>(*window_).focusProxy(); }

    rtx::State state_;
    ui::Window* window_ = nullptr;
};

TEST_F(ThermoWindowTest, PaintsHeaderRowsRulesAndTheInvertedCurrentName) {
    const ui::Image image = window_->CaptureClient();
    ASSERT_GT(image.height, 300);
    EXPECT_TRUE(AnyPixel(image, 16, 14, 200, 16, 0x0000FF)) << "blue header";
    EXPECT_TRUE(AnyPixel(image, 16, 70, 24, 16, 0xFF0000)) << "red number of row 1";
    EXPECT_EQ(PixelAt(image, 300, 46), 0x000000u) << "rule under the header";
    EXPECT_EQ(PixelAt(image, 50, 300), 0x000000u) << "column rule";
    EXPECT_EQ(PixelAt(image, 300, 106), 0x000000u) << "rule under row 1";
    EXPECT_EQ(PixelAt(image, 215, 80), 0xFFFFFFu) << "row 1's name cell stays white";
    // Row 2 (y0 = 120): its name cell from (52, 108), 172 x 57, inverted to black
    // where nothing is written, its text white.
    EXPECT_EQ(PixelAt(image, 215, 160), 0x000000u);
    EXPECT_TRUE(AnyPixel(image, 56, 110, 48, 16, 0xFFFFFF)) << "the name inverted";
    EXPECT_EQ(PixelAt(image, 230, 160), 0xFFFFFFu) << "the next column is not inverted";
}

TEST_F(ThermoWindowTest, AClickSelectsTheRowAndDownStepsOn) {
    const QPoint row3(300, 46 + 2 * 60 + 30);
    QMouseEvent press(QEvent::MouseButtonPress, row3, Client().mapToGlobal(row3), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Client(), &press);
    EXPECT_EQ(state_.thermoPool.currentRecord, 3);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&Client(), &down);
    EXPECT_EQ(state_.thermoPool.currentRecord, 4);
    EXPECT_EQ(window_->ScrollPosition(ui::Orientation::Vertical), 4);
}

}  // namespace
