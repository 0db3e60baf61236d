// The table window on the Qt backend: opened from the main window's command,
// a value typed into the first cell, and the painted grid checked by a few
// pixels: the rules, the value's text, the row number and the highlight that
// moved on to the second row.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/retortix.h"
#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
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

void Press(QWidget& target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

bool DarkBlue(unsigned rgb) {
    return (rgb >> 16) < 0x30 && ((rgb >> 8) & 0xFF) < 0x30 && (rgb & 0xFF) < 0x90 && (rgb & 0xFF) > 0x30;
}

TEST(TableWindowQt, TypedValueIsStoredAndPaintedInTheGrid) {
    auto state = std::make_unique<rtx::State>();
    if (const char* home = std::getenv("RTX_HOME")) state->shell.programFolder = home;
    ui::qt::AppWindow* table = nullptr;
    ui::Image image;
    QString title;

    UserDriver driver({
        CloseAboutBox,
        [&] {
            QTimer::singleShot(0, [&] { rtx::RunMainCommand(*state, 916); });
            return true;
        },
        [&] {
            const rtx::WindowOpenFlag& flag = state->shell.windowOpenFlags[0];
            if (!flag.open) return false;
            table = dynamic_cast<ui::qt::AppWindow*>(flag.window);
            if (table == nullptr) return false;
            title = table->windowTitle();
            QWidget& client = *table->focusProxy();
            Press(client, Qt::Key_1, QStringLiteral("1"));
            Press(client, Qt::Key_Period, QStringLiteral("."));
            Press(client, Qt::Key_5, QStringLiteral("5"));
            Press(client, Qt::Key_Return, QStringLiteral("\r"));
            return true;
        },
        [&] {
            image = table->CaptureClient();
            state->shell.mainWindow->Destroy();
            return true;
        },
    });
    const RunDeadline deadline("the table window", 20000);

    EXPECT_EQ(rtx::RunRetortix(*state), 0);
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(title, QStringLiteral("Meßwert-Bearbeitung"));
    EXPECT_EQ(state->measurement.count, 1);
    EXPECT_EQ(state->measurement.x[1], 1.5);
    EXPECT_EQ(state->tableWindow.currentRow, 2);
    ASSERT_GT(image.width, 400);
    ASSERT_GT(image.height, 120);
    EXPECT_EQ(PixelAt(image, 20, 46), 0x000000u);              // the first rule
    EXPECT_EQ(PixelAt(image, 50, 100), 0x000000u);             // the rule after the row numbers
    EXPECT_EQ(PixelAt(image, 300, 100), 0xFFFFFFu);            // an empty Y cell
    EXPECT_EQ(PixelAt(image, 60, 76), 0x000000u);              // the highlight on row 2, inverted white
    EXPECT_TRUE(BoxHolds(image, 184, 50, 216, 66, DarkBlue));  // "1.50" at the end of the X field
    EXPECT_FALSE(BoxHolds(image, 56, 50, 180, 66, DarkBlue));  // right-aligned: blanks before it
    EXPECT_TRUE(BoxHolds(image, 10, 50, 34, 66, Red));         // the row number "  1"
}

}  // namespace
