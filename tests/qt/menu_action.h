#pragma once
// The menu command a test triggers, found by its text through every submenu.

#include <QAction>
#include <QList>
#include <QMenu>
#include <QString>

namespace rtx::test {

inline QAction* FindAction(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (action->text() == text) return action;
        if (action->menu() != nullptr) {
            if (QAction* found = FindAction(action->menu()->actions(), text)) return found;
        }
    }
    return nullptr;
}

}  // namespace rtx::test
