#pragma once
// Templates of the mixed-phase solver's two dialogs.

#include "platform/ui/dialog.h"

namespace rtx::res {

const ui::DialogTemplate& MixtureDialog();    // 154, the totals of the mixture
const ui::DialogTemplate& SubstanceDialog();  // 153, one substance

}  // namespace rtx::res
