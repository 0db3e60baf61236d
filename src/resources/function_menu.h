#pragma once
// The function window's menu FUNKTION.

#include "platform/ui/menu.h"

namespace rtx::res {

const ui::Menu& FunktionMenu();

}  // namespace rtx::res
