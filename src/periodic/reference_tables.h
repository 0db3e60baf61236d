#pragma once
// The fixed reference tables of the periodic table window: natural and
// cryoscopic constants, spectral lines, and the densities of solvents and
// aqueous solutions. The texts are the data; nothing is computed.

#include <optional>

#include "periodic/pad_result.h"

namespace rtx {

// The table of a menu command 101..116 (title and lines from line 2 on,
// gaps as single blanks); nothing for any other command.
std::optional<PadResult> ReferenceTable(int command);

}  // namespace rtx
