#pragma once
// UTF-8 as the program meets it: files decoded with the
// program's fallback (bytes that are not valid UTF-8 are Windows-1252), and
// texts walked character by character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// Length of the valid UTF-8 sequence at the start of text, or 0 when the
// first byte does not begin one (overlong forms and surrogates are invalid).
std::size_t ValidSequenceLength(std::string_view text);

// The text as UTF-8: valid sequences kept, every other byte read as Windows-1252.
std::string DecodeWithFallback(std::string_view bytes);

// The characters of a text that DecodeWithFallback has made valid.
std::vector<char32_t> CodePoints(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t codePoint);

// The first maxChars characters of a UTF-8 text (a character is never split).
std::string_view CutToChars(std::string_view text, std::size_t maxChars);
std::size_t CharCount(std::string_view text);

}  // namespace utf8
