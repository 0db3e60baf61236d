#pragma once
// The table window's menu MESSMENU.

#include "platform/ui/menu.h"

namespace rtx::res {

const ui::Menu& MessMenu();

}  // namespace rtx::res
