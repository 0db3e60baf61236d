#pragma once
// Templates of the formula macro and TeX settings dialogs.

#include "platform/ui/dialog.h"

namespace rtx::res {

const ui::DialogTemplate& FormelMacro();  // FORMELMACRO, names and masses of Za to Zj
const ui::DialogTemplate& TexEinstell();  // TEX_EINSTELL, font size and frame of TeX output

}  // namespace rtx::res
