// The ui contracts on the Qt backend offscreen: each gesture becomes the Qt
// events a real keyboard or mouse sends (a US layout for the keys).

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "platform/qt/app_window.h"
#include "support/ui_conformance.h"

namespace ui::qt {
namespace {

struct QtKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

QtKey QtKeyOf(const KeyEvent& key) {
    const int code = key.virtualKey;
    if (code >= 'A' && code <= 'Z') return {code, Qt::NoModifier, QString(QChar(code - 'A' + 'a'))};
    if (code >= '0' && code <= '9') return {code, Qt::NoModifier, QString(QChar(code))};
    if (code >= vk::Numpad0 && code < vk::Numpad0 + 10) {
        const int digit = code - vk::Numpad0;
        return {Qt::Key_0 + digit, Qt::KeypadModifier, QString(QChar('0' + digit))};
    }
    if (code >= vk::F1 && code < vk::F1 + 12) return {Qt::Key_F1 + (code - vk::F1), Qt::NoModifier, {}};
    switch (code) {
        case vk::Add:
            return {Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")};
        case vk::Subtract:
            return {Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-")};
        case vk::Decimal:
            return {Qt::Key_Period, Qt::KeypadModifier, QStringLiteral(".")};
        case vk::Plus:
            return {Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+")};
        case vk::Minus:
            return {Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-")};
        case vk::Period:
            return {Qt::Key_Period, Qt::NoModifier, QStringLiteral(".")};
        case vk::Enter:
            return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
        case vk::Left:
            return {Qt::Key_Left, Qt::NoModifier, {}};
        default:
            ADD_FAILURE() << "no Qt key for " << code;
            return {0, Qt::NoModifier, {}};
    }
}

// Events queued so far are handled, paints included, as the event loop does between inputs.
void Settle() {
    for (int round = 0; round < 3; ++round) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void SendMouse(QWidget& target, QEvent::Type type, Point at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPoint position(at.x, at.y);
    QMouseEvent event(type, position, target.mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// The menu bar's entry of this command, chosen as a click on it would.
void ChooseMenuEntry(AppWindow& window, int id) {
    const MenuItem* item = window.Spec().menu != nullptr ? FindMenuCommand(*window.Spec().menu, id) : nullptr;
    ASSERT_NE(item, nullptr);
    for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
        if (action->text() == QString::fromStdString(item->text)) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu entry " << id;
}

void Give(AppWindow& window, const conformance::Gesture& gesture) {
    QWidget& client = *window.focusProxy();
    switch (gesture.kind) {
        case conformance::Gesture::Kind::Menu:
            ChooseMenuEntry(window, gesture.command);
            return;
        case conformance::Gesture::Kind::Key: {
            const QtKey key = QtKeyOf(gesture.key);
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
            QApplication::sendEvent(&client, &press);
            QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
            QApplication::sendEvent(&client, &release);
            return;
        }
        case conformance::Gesture::Kind::DoubleClick:
            SendMouse(client, QEvent::MouseButtonPress, gesture.from, Qt::LeftButton, Qt::LeftButton);
            SendMouse(client, QEvent::MouseButtonRelease, gesture.from, Qt::LeftButton, Qt::NoButton);
            SendMouse(client, QEvent::MouseButtonDblClick, gesture.from, Qt::LeftButton, Qt::LeftButton);
            SendMouse(client, QEvent::MouseButtonRelease, gesture.from, Qt::LeftButton, Qt::NoButton);
            return;
        case conformance::Gesture::Kind::Drag: {
            SendMouse(client, QEvent::MouseButtonPress, gesture.from, Qt::LeftButton, Qt::LeftButton);
            constexpr int kSteps = 3;
            for (int step = 1; step <= kSteps; ++step) {
                const Point along{gesture.from.x + (gesture.to.x - gesture.from.x) * step / kSteps,
                                  gesture.from.y + (gesture.to.y - gesture.from.y) * step / kSteps};
                SendMouse(client, QEvent::MouseMove, along, Qt::NoButton, Qt::LeftButton);
            }
            SendMouse(client, QEvent::MouseButtonRelease, gesture.to, Qt::LeftButton, Qt::NoButton);
            SendMouse(client, QEvent::MouseMove, gesture.to, Qt::NoButton, Qt::NoButton);
            return;
        }
    }
}

class QtDriver final : public conformance::Driver {
public:
    void Run(const WindowSpec& spec, WindowProcedure& procedure,
             const std::vector<conformance::Gesture>& gestures) override {
        const QPointer<AppWindow> window = dynamic_cast<AppWindow*>(CreateAppWindow(spec, procedure));
        ASSERT_NE(window, nullptr);
        Settle();
        for (const conformance::Gesture& gesture : gestures) {
            if (!window) break;
            Give(*window, gesture);
            Settle();
        }
        if (window) window->Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(UiConformance, QtBackendKeepsTheContracts) {
    QtDriver driver;
    conformance::RunAllCases(driver);
}

}  // namespace
}  // namespace ui::qt
