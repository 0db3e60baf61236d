#pragma once
// Text files as the program writes and reads them: UTF-8 with CR LF line
// ends on writing; on reading CR LF, LF or CR alone, a byte-order mark at the
// start dropped, and bytes that are not valid UTF-8 taken as Windows-1252.

#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace rtx {

// Valid UTF-8 stays; every other byte is decoded as Windows-1252.
inline std::string DecodeText(std::string_view bytes) { return utf8::DecodeWithFallback(bytes); }

// The whole file with LF line ends, or nothing when it cannot be read. A line
// longer than the line reader's cap is broken into lines of that length.
// Callers bound the file's size first.
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace rtx
