#pragma once
// The periodic table window's menu PSE_MENU.

#include "platform/ui/menu.h"

namespace rtx::res {

const ui::Menu& PseMenu();

}  // namespace rtx::res
