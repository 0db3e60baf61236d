#pragma once
// Templates of the pH window's dialogs. Its copies of the shared dialogs use
// the shared templates: WERT_PH and IONENSTAERKE_DIALOG the one-value input
// WERTEINGABE, ZWEIERP_DIALOG the two-value input UMRECHNUNG, EFORMEL_DIALOG
// the formula input MOLMASS_INPUT, ZPAD_PH the workpad list ZPAD, and the
// three selection dialogs the pick list GL_SELECT.

#include "platform/ui/dialog.h"

namespace rtx::res {

// Dialog 132, the ampholyte's choice between the approximation (button 1)
// and the Newton solution (button 2).
const ui::DialogTemplate& AmphDialog();

}  // namespace rtx::res
