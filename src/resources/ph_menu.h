#pragma once
// The pH window's menu PH_MENU.

#include "platform/ui/menu.h"

namespace rtx::res {

const ui::Menu& PhMenu();

}  // namespace rtx::res
