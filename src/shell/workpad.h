#pragma once
// The result pad: 20 lines that every calculation fills, and its three
// outputs (the file RTX.TXT, the clipboard, the default printer).

#include <string>
#include <string_view>
#include <vector>

#include "shell/state.h"

namespace ui {
class Window;
}

namespace rtx {

inline constexpr const char* kWorkpadFileName = "RTX.TXT";

// Sets one line, cut to its 69 characters.
void SetWorkpadLine(Workpad& workpad, int index, std::string_view text);

// Writes a result: line 0 the title, the lines from line 2 on, then the
// closing empty line. A result longer than the pad ends with " ..." in its
// last line.
void WriteWorkpadResult(Workpad& workpad, std::string_view title, const std::vector<std::string>& lines);

// The lines an output works on: the selected ones from 0 to the last line
// shown, or all of those when none is selected.
std::vector<int> ChosenWorkpadLines(const Workpad& workpad);

// The chosen lines, each followed by CR LF.
std::string WorkpadText(const Workpad& workpad);

enum class FileResult { Written, Failed };

// Empties RTX.TXT in the working folder, leaving one line end; a failure
// keeps the old file.
FileResult ResetWorkpadFile(const std::string& path = kWorkpadFileName);
// Appends the chosen lines to RTX.TXT; when a write fails the file is cut
// back to what it held before.
FileResult AppendWorkpadFile(const Workpad& workpad, const std::string& path = kWorkpadFileName);
void CopyWorkpadToClipboard(const Workpad& workpad);
// The default printer of the system; without one nothing is printed and the
// user is told so in a box owned by owner.
void PrintWorkpad(const Workpad& workpad, ui::Window* owner);

}  // namespace rtx
