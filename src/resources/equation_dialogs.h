#pragma once
// Templates of the equation dialogs of the main window.

#include "platform/ui/dialog.h"

namespace rtx::res {

const ui::DialogTemplate& GlInput();   // GL_INPUT, the equation input
const ui::DialogTemplate& GlSelect();  // GL_SELECT, the species pick list
const ui::DialogTemplate& TitraMlG();  // TITRA_ML_G, the titration's sample mode

}  // namespace rtx::res
