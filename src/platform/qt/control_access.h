#pragma once
// Reading and writing a dialog control whatever widget shows it. Changes
// made here are the program's own and send no notification back to it.

#include <QString>
#include <QWidget>
#include <vector>

namespace ui::qt {

// A list box has no text; a multi-line edit's lines end in CRLF.
QString ControlText(const QWidget& control);
void SetControlText(QWidget& control, const QString& text);

void SetControlChecked(QWidget& control, bool checked);
bool IsControlChecked(const QWidget& control);

void ClearListControl(QWidget& control);
// The new entry's index, or -1 when the control holds no list.
int AddListEntry(QWidget& control, const QString& text);
int ListEntryCount(const QWidget& control);
// The entry's text; empty outside the list.
QString ListEntryText(const QWidget& control, int index);
// Index -1 stands for every entry.
void SelectListEntry(QWidget& control, int index, bool selected);
std::vector<int> SelectedListEntries(const QWidget& control);

}  // namespace ui::qt
