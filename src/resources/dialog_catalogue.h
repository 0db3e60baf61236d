#pragma once
// Every dialog template of the program, for checks that must cover them all
// (every text fits its control in each backend).

#include <vector>

#include "platform/ui/dialog.h"

namespace rtx::res {

const std::vector<const ui::DialogTemplate*>& AllDialogTemplates();

}  // namespace rtx::res
