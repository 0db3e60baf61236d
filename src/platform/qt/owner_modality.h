#pragma once
// Modal dialogs as the program knows them: a dialog blocks its owner window
// and the dialogs beneath it, while the other windows and the button rows stay
// usable. Widgets that end while a modal loop runs are deleted only once no
// modal loop is left, so no procedure still on the stack loses its window.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <map>
#include <optional>
#include <vector>

namespace ui::qt {

class OwnerModality final : public QObject {
public:
    OwnerModality();
    ~OwnerModality() override;
    OwnerModality(const OwnerModality&) = delete;
    OwnerModality& operator=(const OwnerModality&) = delete;

    // Shows the dialog and waits until it finishes; nothing when the program
    // quit first.
    std::optional<int> Run(QDialog& dialog, QWidget* owner);

    bool IsBlocked(const QWidget* window) const;
    // The modal dialog on top, the one the user is answering; nullptr when none runs.
    QDialog* TopDialog() const;

    void DeleteWhenIdle(QObject* object);

    // A widget inside a window (a button row) that keeps taking input while
    // its window is blocked.
    static void KeepInput(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Block(const QWidget* window);
    void Unblock(const QWidget* window);
    bool IsInputBlocked(const QWidget& target) const;
    void DeletePending();

    std::map<const QWidget*, int> blocked_;
    std::vector<QPointer<QDialog>> running_;
    std::vector<QPointer<QObject>> pending_;
};

}  // namespace ui::qt
