// The periodic table window on the Qt backend: its painted blocks and a
// click that opens the element dialog.

#include "periodic/periodic_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <memory>

#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
#include "shell/state.h"

namespace {

using rtx::test::PixelAt;
using rtx::test::ShownDialog;

// The centre of a cell of the table in the window's client area.
QPoint CellCentre(ui::Size client, int row, int column) {
    const int a = (client.width - 20) / 18;
    const int b = (client.height - 30) / 10;
    return {10 + column * a + a / 2, 20 + row * b + b / 2};
}

class PeriodicWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rtx::LoadElementSymbols(state_.stoich.elements);
        rtx::InitElementTable(state_.stoich.elements);
        window_ = rtx::CreatePeriodicWindow(state_);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        if (window_ != nullptr) window_->Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    rtx::State state_;
    ui::Window* window_ = nullptr;
};

TEST_F(PeriodicWindowTest, PaintsTheColouredBlocks) {
    const ui::Size client = window_->ClientSize();
    EXPECT_EQ(state_.periodic.clientWidth, client.width);
    const ui::Image image = window_->CaptureClient();
    const struct {
        const char* name;
        int row, column;
        unsigned rgb;
    } cells[] = {
        {"alkali metal (sodium)", 2, 0, 0xFF00FF},
        {"transition metal (iron)", 3, 7, 0xFF0000},
        {"lanthanoid (europium)", 8, 7, 0x7F7F7F},
        {"noble gas (argon)", 2, 17, 0xFFFFFF},
        {"empty cell", 0, 8, 0xFFFFFF},
    };
    for (const auto& cell : cells) {
        // A corner of the cell, away from the symbol written in it.
        const QPoint centre = CellCentre(client, cell.row, cell.column);
        EXPECT_EQ(PixelAt(image, centre.x() - 8, centre.y() + 12), cell.rgb) << cell.name;
    }
    EXPECT_EQ(PixelAt(image, 10, 20), 0x000000u);  // the outline of hydrogen's cell
}

TEST_F(PeriodicWindowTest, AClickOnAnElementOpensItsDialog) {
    // Shared, as the timer outlives the test when no dialog opens.
    auto name = std::make_shared<QString>();
    QTimer::singleShot(0, qApp, [name] {
        QWidget* dialog = ShownDialog("142");
        if (dialog == nullptr) return;
        *name = dialog->findChild<QLabel*>("65436")->text();
        dialog->findChild<QAbstractButton*>("1")->click();
    });
    auto& client = *dynamic_cast<ui::qt::AppWindow&>(*window_).focusProxy();
    const QPoint iron = CellCentre(window_->ClientSize(), 3, 7);
    QMouseEvent press(QEvent::MouseButtonPress, iron, client.mapToGlobal(iron), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&client, &press);
    EXPECT_EQ(*name, ": Eisen");
    EXPECT_EQ(state_.periodic.selectedElement, 26);
}

}  // namespace
