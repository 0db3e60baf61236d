#pragma once
// Text files as the program writes and reads them: UTF-8 with CR LF line
// ends on writing; on reading CR LF or LF, and bytes that are not valid UTF-8
// taken as Windows-1252.

#include <optional>
#include <string>
#include <string_view>

namespace rtx {

// The whole file with LF line ends, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// Valid UTF-8 stays; every other byte is decoded as Windows-1252.
std::string DecodeText(std::string_view bytes);

}  // namespace rtx
