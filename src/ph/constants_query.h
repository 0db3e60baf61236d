#pragma once
// The constants queries: the pK values of a tabulated acid, base or
// ampholyte as workpad lines.

#include <string>
#include <vector>

#include "ph/ph_table.h"

namespace rtx {

// Lines 0 to 9 of the workpad: the title, a blank line, "Abkürzung : " and
// the name, a blank, then "1.)   4.76" and "2.) ..." to "5.) ..." (a value
// of 0 leaves its line empty, the first shows "1.)  0"), and an empty line.
std::vector<std::string> ConstantsQueryLines(const PhEntry& entry);

}  // namespace rtx
