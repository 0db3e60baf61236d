#include "text/windows1252.h"

#include <array>

#include "text/utf8.h"

namespace rtx {

namespace {

constexpr int kFirstHighByte = 0x80;
constexpr int kByteValues = 256;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// A single byte at or above 0x80 is never valid UTF-8, so the text decoder
// reads it as Windows-1252.
std::string DecodeByte(unsigned char byte) {
    const char c = static_cast<char>(byte);
    return utf8::DecodeWithFallback(std::string_view(&c, 1));
}

char EncodeCharacter(std::string_view character) {
    if (character.size() == 1) return character.front();
    static const std::array<std::string, kByteValues> decoded = [] {
        std::array<std::string, kByteValues> table{};
        for (int byte = kFirstHighByte; byte < kByteValues; ++byte) {
            const std::string decodedByte = DecodeByte(static_cast<unsigned char>(byte));
            // The code page's unassigned bytes decode to the replacement character.
            if (decodedByte != kReplacementCharacter) table[static_cast<std::size_t>(byte)] = decodedByte;
        }
        return table;
    }();
    for (int byte = kFirstHighByte; byte < kByteValues; ++byte) {
        if (decoded[static_cast<std::size_t>(byte)] == character) return static_cast<char>(byte);
    }
    return '?';
}

}  // namespace

std::string EncodeWindows1252(std::string_view utf8Text) {
    const std::string valid = utf8::DecodeWithFallback(utf8Text);
    std::string_view text = valid;
    std::string bytes;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
        bytes += EncodeCharacter(text.substr(0, length));
        text.remove_prefix(length);
    }
    return bytes;
}

std::string DecodeWindows1252(std::string_view bytes) {
    std::string text;
    for (char c : bytes) text += DecodeByte(static_cast<unsigned char>(c));
    return text;
}

}  // namespace rtx
