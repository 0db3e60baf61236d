#pragma once
// Templates of the conversion dialogs of the main window.

#include "platform/ui/dialog.h"

namespace rtx::res {

const ui::DialogTemplate& RadioUmr();  // RADIO_UMR, the unit converter

}  // namespace rtx::res
