#include "platform/qt/owner_modality.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace ui::qt {

namespace {

constexpr const char* kKeepsInput = "rtxKeepsInput";

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace

OwnerModality::OwnerModality() { qApp->installEventFilter(this); }

OwnerModality::~OwnerModality() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

std::optional<int> OwnerModality::Run(QDialog& dialog, QWidget* owner) {
    const QWidget* beneath = running_.empty() ? nullptr : running_.back().data();
    Block(owner != nullptr ? owner->window() : nullptr);
    Block(beneath);
    running_.emplace_back(&dialog);

    std::optional<int> result;
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, [&](int code) {
        result = code;
        loop.quit();
    });
    connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    loop.exec(QEventLoop::DialogExec);

    running_.pop_back();
    Unblock(beneath);
    Unblock(owner != nullptr ? owner->window() : nullptr);
    // The keyboard goes back to the owner, as it came from there.
    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
    if (running_.empty()) DeletePending();
    return result;
}

bool OwnerModality::IsBlocked(const QWidget* window) const { return blocked_.contains(window); }

QDialog* OwnerModality::TopDialog() const {
    for (auto dialog = running_.rbegin(); dialog != running_.rend(); ++dialog) {
        if (*dialog) return dialog->data();
    }
    return nullptr;
}

void OwnerModality::DeleteWhenIdle(QObject* object) {
    pending_.emplace_back(object);
    if (running_.empty()) DeletePending();
}

void OwnerModality::KeepInput(QWidget& widget) { widget.setProperty(kKeepsInput, true); }

bool OwnerModality::eventFilter(QObject* watched, QEvent* event) {
    if (blocked_.empty() || !IsUserInput(event->type()) || !watched->isWidgetType()) return false;
    return IsInputBlocked(*static_cast<QWidget*>(watched));
}

void OwnerModality::Block(const QWidget* window) {
    if (window != nullptr) ++blocked_[window];
}

void OwnerModality::Unblock(const QWidget* window) {
    const auto found = blocked_.find(window);
    if (found == blocked_.end()) return;
    if (--found->second == 0) blocked_.erase(found);
}

bool OwnerModality::IsInputBlocked(const QWidget& target) const {
    for (const QWidget* widget = &target; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property(kKeepsInput).toBool()) return false;
        if (widget->isWindow()) return IsBlocked(widget);
    }
    return false;
}

// deleteLater from the outermost level: Qt then deletes once control is back
// in the loop that was running, after the current procedure has returned.
void OwnerModality::DeletePending() {
    std::vector<QPointer<QObject>> pending;
    pending.swap(pending_);
    for (const QPointer<QObject>& object : pending) {
        if (object) object->deleteLater();
    }
}

}  // namespace ui::qt
