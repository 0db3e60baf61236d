#pragma once
// Texts in the code page of the program's binary files: names stored one
// byte a character. Characters the code page cannot hold are stored as "?".

#include <string>
#include <string_view>

namespace rtx {

// Windows-1252 bytes of a UTF-8 text; unrepresentable characters become "?".
std::string EncodeWindows1252(std::string_view utf8Text);

// The UTF-8 text of Windows-1252 bytes.
std::string DecodeWindows1252(std::string_view bytes);

}  // namespace rtx
