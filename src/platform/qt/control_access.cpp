#include "platform/qt/control_access.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace ui::qt {

namespace {

const QListWidget* AsList(const QWidget& control) { return qobject_cast<const QListWidget*>(&control); }
QListWidget* AsList(QWidget& control) { return qobject_cast<QListWidget*>(&control); }
const QComboBox* AsCombo(const QWidget& control) { return qobject_cast<const QComboBox*>(&control); }
QComboBox* AsCombo(QWidget& control) { return qobject_cast<QComboBox*>(&control); }

void SelectInList(QListWidget& list, int index, bool selected) {
    if (index == -1) {
        if (selected) {
            list.selectAll();
        } else {
            list.clearSelection();
        }
        return;
    }
    QListWidgetItem* item = list.item(index);
    if (item == nullptr) return;
    if (selected) list.setCurrentItem(item, QItemSelectionModel::NoUpdate);
    item->setSelected(selected);
    if (selected) list.scrollToItem(item);
}

// An exclusive group refuses to uncheck its checked button; the program may.
void UncheckInGroup(QAbstractButton& button) {
    QButtonGroup* group = button.group();
    const bool exclusive = group != nullptr && group->exclusive();
    if (exclusive) group->setExclusive(false);
    button.setChecked(false);
    if (exclusive) group->setExclusive(true);
}

}  // namespace

QString ControlText(const QWidget& control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&control)) {
        return edit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
    if (const auto* combo = AsCombo(control)) return combo->currentText();
    return {};
}

void SetControlText(QWidget& control, const QString& text) {
    const QSignalBlocker quiet(&control);
    if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(&control)) {
        multiLine->setPlainText(QString(text).remove(u'\r'));
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        group->setTitle(text);
    } else if (auto* combo = AsCombo(control)) {
        combo->setEditText(text);
    }
}

void SetControlChecked(QWidget& control, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (button == nullptr) return;
    const QSignalBlocker quiet(button);
    if (!button->isCheckable()) return;
    if (checked) {
        button->setChecked(true);
    } else {
        UncheckInGroup(*button);
    }
}

bool IsControlChecked(const QWidget& control) {
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button != nullptr && button->isChecked();
}

void ClearListControl(QWidget& control) {
    const QSignalBlocker quiet(&control);
    if (auto* list = AsList(control)) list->clear();
    if (auto* combo = AsCombo(control)) combo->clear();
}

int AddListEntry(QWidget& control, const QString& text) {
    const QSignalBlocker quiet(&control);
    if (auto* list = AsList(control)) {
        list->addItem(text);
        return list->count() - 1;
    }
    if (auto* combo = AsCombo(control)) {
        combo->addItem(text);
        return combo->count() - 1;
    }
    return -1;
}

int ListEntryCount(const QWidget& control) {
    if (const auto* list = AsList(control)) return list->count();
    if (const auto* combo = AsCombo(control)) return combo->count();
    return 0;
}

QString ListEntryText(const QWidget& control, int index) {
    if (index < 0 || index >= ListEntryCount(control)) return {};
    if (const auto* list = AsList(control)) return list->item(index)->text();
    if (const auto* combo = AsCombo(control)) return combo->itemText(index);
    return {};
}

void SelectListEntry(QWidget& control, int index, bool selected) {
    const QSignalBlocker quiet(&control);
    if (auto* list = AsList(control)) {
        SelectInList(*list, index, selected);
    } else if (auto* combo = AsCombo(control)) {
        if (selected && index >= 0 && index < combo->count()) {
            combo->setCurrentIndex(index);
        } else if (!selected && (index == -1 || index == combo->currentIndex())) {
            combo->setCurrentIndex(-1);
        }
    }
}

std::vector<int> SelectedListEntries(const QWidget& control) {
    std::vector<int> selected;
    if (const auto* list = AsList(control)) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected()) selected.push_back(row);
        }
    } else if (const auto* combo = AsCombo(control); combo != nullptr && combo->currentIndex() >= 0) {
        selected.push_back(combo->currentIndex());
    }
    return selected;
}

}  // namespace ui::qt
