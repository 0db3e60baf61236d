#pragma once
// The biochemistry window's menu BIOCHEMIE.

#include "platform/ui/menu.h"

namespace rtx::res {

const ui::Menu& BiochemieMenu();

}  // namespace rtx::res
