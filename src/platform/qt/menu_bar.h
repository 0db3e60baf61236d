#pragma once
// A window's menu bar built from the program's menu data. Texts keep their
// "&" mnemonics, and Qt shows the key text after "\t" right-aligned. Check
// marks belong to the program alone: choosing an entry never toggles one.

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <map>

#include "platform/ui/menu.h"

namespace ui::qt {

using MenuActions = std::map<int, QAction*>;

// Every command entry calls onCommand with its id; the actions by id.
MenuActions BuildMenuBar(QMenuBar& bar, const ui::Menu& menu, const std::function<void(int)>& onCommand);

// Only checked entries are checkable, so unchecked ones show no empty box.
void ShowCheckMark(QAction& action, bool checked);

}  // namespace ui::qt
