#pragma once
// Templates of the periodic table window's dialogs. The ion and formula
// inputs use WERTEINGABE, the result lists ZPAD.

#include "platform/ui/dialog.h"

namespace rtx::res {

const ui::DialogTemplate& ElementDialog();  // 142, "Element - Eigenschaften"
const ui::DialogTemplate& GruppenWahl();    // GRUPPEN_WAHL, the group choice
const ui::DialogTemplate& ZxIdent();        // ZX_IDENT, the identifier's result
const ui::DialogTemplate& ZyExerciser();    // ZY_EXERCISER, the formula exerciser

}  // namespace rtx::res
