// The pH window on the Qt backend: its place and menu, and a weak acid's pH
// from the menu through the selection list and the value dialog.

#include "ph/ph_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/app_window.h"
#include "platform/ui/screen.h"
#include "qt/app_driver.h"
#include "qt/menu_action.h"
#include "shell/state.h"

namespace {

using rtx::test::FindAction;
using rtx::test::ShownDialog;
using rtx::test::UserDriver;

class PhWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = rtx::CreatePhWindow(state_);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        if (window_ != nullptr) window_->Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reaches the Qt window behind the platform interface. The reference casts throw std::bad_cast
    // on a wrong type, and window_ must not be null, which SetUp asserts.
    QMainWindow& Main() { return dynamic_cast<QMainWindow&>(dynamic_cast<ui::qt::AppWindow&>(*window_)); }

    rtx::State state_;
    ui::Window* window_ = nullptr;
};

TEST_F(PhWindowTest, SitsBelowTheButtonRowsWithItsMenu) {
    EXPECT_EQ(Main().windowTitle(), "pH-Berechnungen / Reaktionskinetik");
    const ui::Size screen = ui::ScreenSize();
    // The height comparison is strict: a 1024 x 768 screen gives {80, 210, 924, 90}, while a
    // screen exactly 480 high still gets y = 200.
    const ui::Rect asked{80, screen.height > 480 ? 210 : 200, screen.width - 100, 90};
    // This has to stop the test on failure, as the next line dereferences the optional.
    ASSERT_TRUE(window_->Spec().rect.has_value());
    const ui::Rect spec = *window_->Spec().rect;
    EXPECT_EQ(QRect(spec.x, spec.y, spec.width, spec.height),
              QRect(asked.x, asked.y, asked.width, asked.height));
    // Qt makes the frame no smaller than its menu bar needs.
    const QRect frame = Main().frameGeometry();
    // The position must match exactly, but the size is a lower bound because the menu bar can
    // widen or heighten the frame.
    EXPECT_EQ(frame.topLeft(), QPoint(asked.x, asked.y));
    EXPECT_GE(frame.width(), asked.width);
    EXPECT_GE(frame.height(), asked.height);
    EXPECT_EQ(Main().menuBar()->actions().size(), 7);
}

TEST_F(PhWindowTest, AWeakAcidFromTheMenu) {
    QString shown;
    UserDriver steps({
        [&] {
            QWidget* list = ShownDialog(QStringLiteral("GL_SELECT"));
            if (list == nullptr) return false;
            auto* names = list->findChild<QListWidget*>(QStringLiteral("110"));
            const QList<QListWidgetItem*> acetic =
                names->findItems(QStringLiteral("Essigsäure"), Qt::MatchExactly);
            // Without the entry the step leaves the dialog open, and the deadline below closes it.
            if (acetic.isEmpty()) return false;
            // The row must be current before the button is clicked, since the dialog takes the
            // acid from the selection.
            names->setCurrentItem(acetic.front());
            list->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
            return true;
        },
        [&] {
            QWidget* value = ShownDialog(QStringLiteral("WERTEINGABE"));
            if (value == nullptr) return false;
            value->findChild<QLineEdit*>(QStringLiteral("104"))->setText(QStringLiteral("0.01"));
            value->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
            return true;
        },
        [&] {
            // The static cast relies on the name alone: a widget shown as MessageBox is taken to
            // be a QMessageBox. A null result stays null and is caught below.
            auto* box = static_cast<QMessageBox*>(ShownDialog(QStringLiteral("MessageBox")));
            if (box == nullptr) return false;
            shown = box->text();
            box->accept();
            return true;
        },
    });
    // Keeps a stuck dialog from blocking the test for good. After 8 seconds the dialogs are
    // rejected in the reverse of their opening order, so trigger() can return and the missing
    // steps show up as a failure.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        for (const char* name : {"MessageBox", "WERTEINGABE", "GL_SELECT"}) {
            if (auto* open = qobject_cast<QDialog*>(ShownDialog(QString::fromLatin1(name)))) open->reject();
        }
    });
    deadline.start(8000);
    QAction* command = FindAction(Main().menuBar()->actions(), QStringLiteral("&1-protonige Säure"));
    ASSERT_NE(command, nullptr);
    // Returns after the dialogs have closed, so the steps and the deadline must be set up before
    // it.
    command->trigger();
    EXPECT_TRUE(steps.Finished());
    // With a pKa of 4.76 and 0.01 mol/l, x^2 / (0.01 - x) = Ka gives x = 4.083e-4 and so pH 3.389.
    // The shortcut (4.76 + 2) / 2 = 3.380 would not match.
    EXPECT_EQ(shown, QStringLiteral("pH-Wert =  3.389"));
}

}  // namespace
