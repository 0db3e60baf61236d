#pragma once
// The main window's menu RETORTIX.

#include "platform/ui/menu.h"

namespace rtx::res {

inline constexpr int kFormulaBufferingCommand = 107;

const ui::Menu& RetortixMenu();

}  // namespace rtx::res
