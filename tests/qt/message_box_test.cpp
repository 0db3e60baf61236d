// Message boxes on the Qt backend as a keyboard user meets them: a box raised
// by a dialog belongs to that dialog and hands the keyboard back to it, and
// every box is wide enough to show its caption whole.

#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/ui/window.h"
#include "qt/app_driver.h"
#include "shell/shared_dialogs.h"
#include "shell/state.h"
#include "stoichiometry/element_table.h"

namespace {

using rtx::test::ShownDialog;
using rtx::test::UserDriver;

bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Keys go where the keyboard is: to the widget that has the focus.
void TypeNow(const QString& keys) {
    for (const QChar c : keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard";
        const bool enter = c == u'\n';
        const int key = enter ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
        const QString text = enter ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(focus, &release);
    }
}

// From the event loop, as a keyboard types: a key that opens a box waits
// there while the box runs, and the next step must still come.
void TypeAtFocus(const QString& keys) {
    QTimer::singleShot(0, [keys] { TypeNow(keys); });
}

class PlainWindow final : public ui::WindowProcedure {
public:
    void OnClose(ui::Window& window) override { window.Destroy(); }
};

bool HasKeyboard(QWidget* window, QWidget* control) {
    return window != nullptr && QApplication::activeWindow() == window &&
           QApplication::focusWidget() == control;
}

TEST(MessageBoxOwner, AfterTheBoxTheKeyboardIsBackInTheDialogsField) {
    rtx::State state;
    rtx::LoadElementSymbols(state.stoich.elements);
    rtx::InitElementTable(state.stoich.elements);
    PlainWindow procedure;
    ui::WindowSpec spec;
    spec.title = "Hauptfenster";
    spec.rect = ui::Rect{0, 0, 800, 600};
    ui::Window* main = ui::CreateAppWindow(spec, procedure);
    ASSERT_NE(main, nullptr);

    QPointer<QWidget> dialog;
    QPointer<QWidget> box;
    bool boxOwnedByDialog = false;
    // M was pressed: type Xx2, Enter; Enter on the box; type H2O, Enter.
    UserDriver steps({
        [&] {
            dialog = ShownDialog(QStringLiteral("MOLMASS_INPUT"));
            QWidget* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("101")) : nullptr;
            if (!HasKeyboard(dialog, edit)) return false;
            TypeAtFocus(QStringLiteral("Xx2\n"));
            return true;
        },
        [&] {
            box = ShownDialog(QStringLiteral("MessageBox"));
            if (box == nullptr || QApplication::activeWindow() != box) return false;
            boxOwnedByDialog = box->parentWidget() == dialog;
            TypeAtFocus(QStringLiteral("\n"));
            return true;
        },
        [&] {
            QWidget* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("101")) : nullptr;
            if (!HasKeyboard(dialog, edit)) return false;
            TypeAtFocus(QStringLiteral("H2O\n"));
            return true;
        },
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        if (QWidget* open = ShownDialog(QStringLiteral("MessageBox")))
            static_cast<QMessageBox*>(open)->reject();
        if (QWidget* open = ShownDialog(QStringLiteral("MOLMASS_INPUT")))
            static_cast<QDialog*>(open)->reject();
    });
    deadline.start(8000);

    rtx::RunFormulaDialog(state, {.name = "FORMEL_DIALOG", .owner = main});
    EXPECT_TRUE(steps.Finished()) << "the keys after the box went nowhere";
    EXPECT_TRUE(boxOwnedByDialog);
    EXPECT_EQ(state.dialogs.currentFormula, "H2O");
    EXPECT_FALSE(state.dialogs.cancelFlag);
    main->Destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageBoxWidth, EveryBoxShowsItsCaptionWhole) {
    for (const char* caption : {"Formel-Eingabefehler !", "Menge in Mol", "Unterbestimmte Matrix !",
                                "Datei-Schreibfehler bei Datei RTX.TXT"}) {
        SCOPED_TRACE(caption);
        int width = 0;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(WaitFor([&] { return ShownDialog(QStringLiteral("MessageBox")) != nullptr; }));
            QWidget* box = ShownDialog(QStringLiteral("MessageBox"));
            width = box->width();
            static_cast<QMessageBox*>(box)->reject();
        });
        ui::MessageBox(nullptr, "1", caption, ui::Icon::None);
        const int captionWidth =
            QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8(caption));
        EXPECT_GE(width, captionWidth + 80);
    }
}

}  // namespace
