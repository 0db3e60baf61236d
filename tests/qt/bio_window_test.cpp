// The biochemistry window on the Qt backend: opened from the main window with
// its menu bar, a sequence typed through its own menu, then shown in it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/retortix.h"
#include "qt/app_driver.h"
#include "shell/main_window.h"
#include "shell/state.h"

namespace {

using rtx::test::CloseAboutBox;
using rtx::test::RunDeadline;
using rtx::test::ShownDialog;
using rtx::test::UserDriver;

constexpr const char* kBioTitle = "Biochemie / Optik / Sonstiges";

QWidget* ShownTopLevel(const std::function<bool(const QWidget&)>& match) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && match(*widget)) return widget;
    }
    return nullptr;
}

QMainWindow* BioWindow() {
    return qobject_cast<QMainWindow*>(
        ShownTopLevel([](const QWidget& w) { return w.windowTitle() == QString::fromUtf8(kBioTitle); }));
}

QAction* MenuAction(QMainWindow& window, const QString& text) {
    for (QAction* popup : window.menuBar()->actions()) {
        if (popup->menu() == nullptr) continue;
        for (QAction* action : popup->menu()->actions()) {
            if (action->text().startsWith(text)) return action;
        }
    }
    return nullptr;
}

TEST(BioWindowQt, OpensWithItsMenuAndShowsTheTypedSequence) {
    auto state = std::make_unique<rtx::State>();
    if (const char* home = std::getenv("RTX_HOME")) state->shell.programFolder = home;
    QStringList popups;
    QString shownSequence;

    UserDriver driver({
        [] {
            QWidget* about = ShownDialog("DESIGN");
            if (about == nullptr) return false;
            about->findChild<QAbstractButton*>("1")->click();
            return true;
        },
        [&] {
            QTimer::singleShot(0, [&] { rtx::RunMainCommand(*state, 126); });
            return true;
        },
        [&] {
            QMainWindow* bio = BioWindow();
            if (bio == nullptr) return false;
            for (QAction* popup : bio->menuBar()->actions()) popups << popup->text();
            QAction* enter = MenuAction(*bio, "Biochem. Sequenz eingeben");
            if (enter == nullptr) return false;
            QTimer::singleShot(0, enter, &QAction::trigger);
            return true;
        },
        [&] {
            QWidget* input = ShownDialog("MOLMASS_INPUT");
            if (input == nullptr) return false;
            input->findChild<QLineEdit*>("101")->setText("Gly-Gly");
            input->findChild<QAbstractButton*>("1")->click();
            return true;
        },
        [&] {
            if (ShownDialog("MOLMASS_INPUT") != nullptr) return false;
            shownSequence = QString::fromStdString(state->biochem.sequence);
            state->shell.mainWindow->Destroy();
            return true;
        },
    });
    const RunDeadline deadline("the biochemistry window run", 20000);

    EXPECT_EQ(rtx::RunRetortix(*state), 0);
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(popups, (QStringList{"&Biochemie", "&Optische Meth.", "&Gasgesetze", "&Hilfe"}));
    EXPECT_EQ(shownSequence, "Gly-Gly");
}

}  // namespace
