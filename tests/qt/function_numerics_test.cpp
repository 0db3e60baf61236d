// The function window's numeric commands on the Qt backend: the regression
// line through the real workpad list, and Newton's dialog with its presets
// and the message with the root.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "numerics/function_window.h"
#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
#include "qt/menu_action.h"
#include "shell/state.h"

namespace {

using rtx::test::ControlOf;
using rtx::test::FindAction;
using rtx::test::ShownDialog;
using rtx::test::UserDriver;

class FunctionNumericsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = rtx::CreateFunctionWindow(state_);
        ASSERT_NE(window_, nullptr);
        // A stuck step closes whatever is open instead of hanging the run.
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, [] {
            for (const char* name : {"MessageBox", "UMRECHNUNG", "ZPAD"}) {
                if (auto* open = qobject_cast<QDialog*>(ShownDialog(QString::fromLatin1(name))))
                    open->reject();
            }
        });
        deadline_.start(8000);
    }
    void TearDown() override {
        if (window_ != nullptr) window_->Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Trigger(const char* menuText) {
        auto& main = dynamic_cast<QMainWindow&>(dynamic_cast<ui::qt::AppWindow&>(*window_));
        QAction* command = FindAction(main.menuBar()->actions(), QString::fromUtf8(menuText));
        ASSERT_NE(command, nullptr);
        command->trigger();
    }

    rtx::State state_;
    ui::Window* window_ = nullptr;
    QTimer deadline_;
};

TEST_F(FunctionNumericsTest, TheRegressionLineFillsTheWorkpadList) {
    const double x[] = {1, 2, 3, 4};
    const double y[] = {2.1, 3.9, 6.2, 7.8};
    for (std::size_t i = 0; i < 4; ++i) {
        state_.measurement.x[i + 1] = x[i];
        state_.measurement.y[i + 1] = y[i];
    }
    state_.measurement.count = 4;
    state_.measurement.hasY = true;
    QStringList entries;
    const UserDriver driver({[&] {
        QWidget* workpad = ShownDialog("ZPAD");
        if (workpad == nullptr) return false;
        auto* list = ControlOf<QListWidget>(*workpad, 110);
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        ControlOf<QAbstractButton>(*workpad, 1)->click();
        return true;
    }});
    Trigger("&Lineare Regression");
    EXPECT_TRUE(driver.Finished());
    ASSERT_GE(entries.size(), 11);
    EXPECT_EQ(entries[0], "Lineare Regession");
    EXPECT_EQ(entries[4], "  1.940000000x + 0.150000000");
    EXPECT_EQ(entries[10], "Korrelationskoeffiz. r   = 9.97828329754861E-01");
    EXPECT_TRUE(state_.measurement.fitValid);
}

TEST_F(FunctionNumericsTest, NewtonsDialogStartsWithItsPresetsAndReportsTheRoot) {
    state_.numerics.currentFunctionText = "X^2-2";
    state_.numerics.currentFunctionName = "F";
    QString start;
    QString tolerance;
    QString message;
    const UserDriver driver({
        [&] {
            QWidget* input = ShownDialog("UMRECHNUNG");
            if (input == nullptr) return false;
            start = ControlOf<QLineEdit>(*input, 101)->text();
            tolerance = ControlOf<QLineEdit>(*input, 103)->text();
            ControlOf<QAbstractButton>(*input, 1)->click();
            return true;
        },
        [&] {
            auto* box = qobject_cast<QMessageBox*>(ShownDialog("MessageBox"));
            if (box == nullptr) return false;
            message = box->windowTitle() + ": " + box->text();
            box->accept();
            return true;
        },
    });
    Trigger("&Nullstellensuche (Newton)");
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(start, "1");
    EXPECT_EQ(tolerance, "0.00001");
    EXPECT_EQ(message, QString::fromUtf8("Nullstellensuche (Newton): Nullstelle bei : 1.414213562"));
}

}  // namespace
