// A statistics command of the function window on the Qt backend: the series
// file chosen in the real file dialog, a level in the confidence dialog, the
// value number typed, the workpad's lines read from its list, and the table
// empty once the test has been shown.

#include "numerics/statistics_commands.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "numerics/function_window.h"
#include "qt/app_driver.h"
#include "shell/state.h"

namespace {

using rtx::test::ShownDialog;
using rtx::test::UserDriver;

TEST(StatisticsCommandsQt, QTestThroughTheRealDialogs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString series = QDir(folder.path()).filePath(QStringLiteral("Q4.MSW"));
    {
        QFile file(series);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1.0\r\n0\r\n1.1\r\n0\r\n1.2\r\n0\r\n2.0\r\n0\r\n");
    }
    rtx::State state;
    ui::Window* window = rtx::CreateFunctionWindow(state);
    ASSERT_NE(window, nullptr);
    int countWhileAsked = -1;
    QStringList workpad;
    UserDriver driver({
        [&] {
            auto* chooser = qobject_cast<QFileDialog*>(ShownDialog(QStringLiteral("FileChooser")));
            if (chooser == nullptr) return false;
            chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(series);
            static_cast<QDialog*>(chooser)->accept();
            return true;
        },
        [&] {
            QWidget* confidence = ShownDialog(QStringLiteral("138"));
            if (confidence == nullptr) return false;
            confidence->findChild<QRadioButton*>(QStringLiteral("202"))->setChecked(true);
            confidence->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
            return true;
        },
        [&] {
            QWidget* value = ShownDialog(QStringLiteral("WERTEINGABE"));
            if (value == nullptr) return false;
            countWhileAsked = state.measurement.count;
            value->findChild<QLineEdit*>(QStringLiteral("104"))->setText(QStringLiteral("4"));
            value->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
            return true;
        },
        [&] {
            QWidget* pad = ShownDialog(QStringLiteral("ZPAD"));
            if (pad == nullptr) return false;
            auto* lines = pad->findChild<QListWidget*>(QStringLiteral("110"));
            for (int i = 0; i < lines->count(); ++i) workpad << lines->item(i)->text();
            pad->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
            return true;
        },
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        for (const char* name : {"FileChooser", "138", "WERTEINGABE", "ZPAD"}) {
            if (auto* open = qobject_cast<QDialog*>(ShownDialog(QString::fromLatin1(name)))) open->reject();
        }
    });
    deadline.start(10000);

    rtx::QTestCommand(state, window);
    window->Destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(countWhileAsked, 4);
    EXPECT_EQ(workpad, (QStringList{QStringLiteral("Q-Test (Ausreißer-Test n <= 10)"), QStringLiteral(" "),
                                    QStringLiteral("Q-Wert   = 0.80"), QStringLiteral("Q(P=95%) = 0.77"),
                                    QStringLiteral(" "), QStringLiteral("Q > Q(P) Ausreißer nachgewiesen")}));
    EXPECT_EQ(state.measurement.count, 0);
}

}  // namespace
