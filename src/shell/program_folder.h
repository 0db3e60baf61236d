#pragma once
// Where the program folder (RTX_SYS, RTX_TAB, RTX_HELP) is.

#include <string>

namespace rtx {

// explicitHome wins when given. Otherwise the folder of the program file when
// it holds RTX_HELP (the build tree), else the installed share folder; an
// installed folder that is not writable is copied once to a per-user folder
// so that RTX_SYS/RETORTIX.PAR can be written.
std::string FindProgramFolder(const std::string& explicitHome);

}  // namespace rtx
