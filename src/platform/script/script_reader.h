#pragma once
// Turns a script's text into its settings and actions. Pure: no files, no ui.
// Bytes that are not valid UTF-8 are read as Windows-1252; lines may end in
// LF, CRLF or CR alone; a line above 64 KB is refused, not read. Every line
// that cannot be read becomes an Invalid action with a German reason, so
// nothing in the text is skipped without a word.

#include <string_view>

#include "platform/script/script.h"

namespace ui::script {

Script ReadScript(std::string_view bytes);

}  // namespace ui::script
