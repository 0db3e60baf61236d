// The function window's differential-equation menu on the Qt backend: the
// stiff solver from the window's own menu (whose id the main menu uses for
// another command) into the measured-value table, and a reaction taken for
// editing by a double click in the edit dialog.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <functional>
#include <vector>

#include "numerics/function_window.h"
#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
#include "qt/menu_action.h"
#include "shell/state.h"

namespace {

using rtx::test::FindAction;
using rtx::test::ShownDialog;

// Fills the two-value dialog once it asks for upper, then presses OK.
std::function<bool()> Pair(const char* upperLabel, const char* upper, const char* lower) {
    // The returned step runs after Pair has ended, so it captures by value; what it copies are the
    // pointers, and the texts must outlive the step, as string literals do.
    return [=] {
        QWidget* dialog = ShownDialog(QStringLiteral("UMRECHNUNG"));
        if (dialog == nullptr) return false;
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("65532"));
        // Successive questions use the same dialog name, so the label tells them apart. Without
        // this check the answer for one question could be typed into the dialog of another.
        if (label == nullptr || label->text() != QString::fromUtf8(upperLabel)) return false;
        dialog->findChild<QLineEdit*>(QStringLiteral("101"))->setText(QString::fromUtf8(upper));
        dialog->findChild<QLineEdit*>(QStringLiteral("103"))->setText(QString::fromUtf8(lower));
        dialog->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
        return true;
    };
}

// Builds a step that clicks one button of a named dialog and reports false as long as that dialog
// isn't shown.
std::function<bool()> Press(const char* dialogName, const char* button) {
    return [=] {
        QWidget* dialog = ShownDialog(QString::fromLatin1(dialogName));
        if (dialog == nullptr) return false;
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        return true;
    };
}

// Gives each test a new state and a function window created on it. The window is held by a plain
// pointer and released through Destroy, which has to happen while state_ still exists.
class OdeMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The right-hand side y' = 5*e^(5x)*(y-x)^2 + 1 is in place before the window is created.
        // With y(0) = -1 its exact solution is y = x - e^(-5x).
        state_.numerics.currentFunctionName = "S";
        state_.numerics.currentFunctionText = "5*EXP(5*X)*(Y-X)^2+1";
        window_ = rtx::CreateFunctionWindow(state_);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        if (window_ != nullptr) window_->Destroy();
        // Qt carries out deferred deletions from an event loop, and none runs between tests.
        // Sending them here deletes such objects before the fixture's state goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Finds the command by its full menu text, including the & and any tab with a shortcut. A
    // failed assertion leaves just this helper, and the test goes on to its own check of the
    // driver.
    void Trigger(const QString& text) {
        auto& main = dynamic_cast<QMainWindow&>(dynamic_cast<ui::qt::AppWindow&>(*window_));
        QAction* command = FindAction(main.menuBar()->actions(), text);
        ASSERT_NE(command, nullptr) << text.toStdString();
        command->trigger();
    }

    rtx::State state_;
    ui::Window* window_ = nullptr;
};

TEST_F(OdeMenuTest, TheStiffSolverFillsTheTable) {
    QString info;
    rtx::test::UserDriver driver({
        Pair("X-Startwert :", "0", "1"),
        Pair("Anfangswert :", "-1", "1e-6"),
        Pair("Anzahl der Teilintervalle :", "5", "10"),
        [&] {
            // The cast gives null both when no such dialog is shown and when the widget isn't a
            // message box.
            auto* box = qobject_cast<QMessageBox*>(ShownDialog(QStringLiteral("MessageBox")));
            if (box == nullptr) return false;
            info = box->windowTitle() + " " + box->text();
            box->accept();
            return true;
        },
    });
    rtx::test::RunDeadline deadline("the stiff solver", 8000);
    Trigger(QStringLiteral("&Lösung steifer DGL"));
    // This is checked as soon as Trigger returns, so the steps must have run while the command was
    // waiting in its dialogs.
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(info, QStringLiteral("Info x[i] , y(x[i])-Werte im Meßwertfenster"));
    const rtx::MeasurementTable& table = state_.measurement;
    // Five intervals give six points, stored from index 1: y[1] belongs to x = 0, y[2] to x = 0.2
    // and y[6] to x = 1.
    ASSERT_EQ(table.count, 6);
    EXPECT_TRUE(table.hasY);
    // These are the values of the coarse step, not of the exact solution, which is -0.1678794
    // here. They fit the trapezoidal rule with h = 0.2: -1 + 0.1 * (6 + 2.58503) = -0.14150.
    EXPECT_NEAR(table.y[2], -0.1414969, 1e-7);
    EXPECT_NEAR(table.y[6], 0.9937726, 1e-7);
}

TEST_F(OdeMenuTest, ADoubleClickTakesAReactionForEditing) {
    QString text;
    QString rate;
    rtx::test::UserDriver driver({
        Press("141", "102"),
        [&] {
            QWidget* dialog = ShownDialog(QStringLiteral("140"));
            if (dialog == nullptr) return false;
            dialog->findChild<QLineEdit*>(QStringLiteral("111"))->setText(QStringLiteral("A + B = C"));
            dialog->findChild<QLineEdit*>(QStringLiteral("112"))->setText(QStringLiteral("0,5"));
            dialog->findChild<QAbstractButton*>(QStringLiteral("113"))->click();
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("110"));
            // With an unexpected row count the step still counts as done, so the next one can
            // close the dialog; text and rate stay empty and the comparisons at the end fail.
            if (list->count() != 1) return true;
            // Emitting the signal stands in for the mouse. A slot connected directly has finished
            // when emit returns, so the fields can be read at once.
            emit list->itemDoubleClicked(list->item(0));
            text = dialog->findChild<QLineEdit*>(QStringLiteral("111"))->text();
            rate = dialog->findChild<QLineEdit*>(QStringLiteral("112"))->text();
            return true;
        },
        Press("140", "2"),
    });
    rtx::test::RunDeadline deadline("the edit dialog", 8000);
    Trigger(QStringLiteral("DGL-Reaktionssystem editieren\tF7"));
    ASSERT_TRUE(driver.Finished());
    // The reaction comes back without its blanks, and the rate typed with a decimal comma comes
    // back with a point and nine decimals.
    EXPECT_EQ(text, QStringLiteral("A+B=C"));
    EXPECT_EQ(rate, QStringLiteral("0.500000000"));
}

}  // namespace
