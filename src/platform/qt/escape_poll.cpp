#include "platform/qt/escape_poll.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace ui::qt {

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// Installed last, so it sees every event before the owner modality does.
class BusyInputFilter final : public QObject {
public:
    bool EscapePressed() const { return escapePressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            escapePressed_ = true;
        }
        if (type == QEvent::ShortcutOverride) {
            // Claimed as a plain key, so that no menu shortcut fires; the key itself is dropped.
            event->accept();
            return true;
        }
        if (type == QEvent::Close && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            event->ignore();  // no window closes under the running computation
            return true;
        }
        return IsUserInput(type);
    }

private:
    bool escapePressed_ = false;
};

int pollsRunning = 0;

}  // namespace

bool PollEscape() {
    BusyInputFilter filter;
    qApp->installEventFilter(&filter);
    ++pollsRunning;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --pollsRunning;
    qApp->removeEventFilter(&filter);
    return filter.EscapePressed();
}

bool IsPollingEscape() { return pollsRunning > 0; }

}  // namespace ui::qt
