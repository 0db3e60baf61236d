#include "stoichiometry/macro_file.h"

#include <bit>
#include <cstdint>
#include <fstream>

#include "text/safe_save.h"
#include "text/text_file.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr std::size_t kMassBytes = 8;
constexpr int kFirstHighByte = 0x80;
constexpr int kByteValues = 256;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// A single byte at or above 0x80 is never valid UTF-8, so the text decoder
// reads it as Windows-1252.
std::string DecodeCp1252Byte(unsigned char byte) {
    const char c = static_cast<char>(byte);
    return DecodeText(std::string_view(&c, 1));
}

std::string DecodeCp1252(std::string_view bytes) {
    std::string text;
    for (char c : bytes) text += DecodeCp1252Byte(static_cast<unsigned char>(c));
    return text;
}

char EncodeCp1252Char(std::string_view character) {
    if (character.size() == 1) return character.front();
    static const std::array<std::string, kByteValues> decoded = [] {
        std::array<std::string, kByteValues> table{};
        for (int byte = kFirstHighByte; byte < kByteValues; ++byte) {
            const std::string decodedByte = DecodeCp1252Byte(static_cast<unsigned char>(byte));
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

std::string EncodeCp1252(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
        bytes += EncodeCp1252Char(text.substr(0, length));
        text.remove_prefix(length);
    }
    return bytes;
}

void AppendMass(std::string& bytes, double mass) {
    const auto bits = std::bit_cast<std::uint64_t>(mass);
    for (std::size_t i = 0; i < kMassBytes; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

double ReadMass(std::string_view bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kMassBytes; ++i) {
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

std::string ReadName(std::string_view field) {
    const std::size_t terminator = field.find('\0');
    const std::size_t length = terminator == std::string_view::npos ? kMacroNameChars : terminator;
    return DecodeCp1252(field.substr(0, length));
}

}  // namespace

std::string EncodeMacroFile(const MacroSet& macros) {
    std::string bytes;
    bytes.reserve(kMacroFileBytes);
    for (int i = 0; i < kMacroCount; ++i) {
        std::string name =
            EncodeCp1252(CutToChars(macros.names[static_cast<std::size_t>(i)], kMacroNameChars));
        name.resize(kMacroNameBytes, '\0');
        bytes += name;
        AppendMass(bytes, macros.masses[static_cast<std::size_t>(i)]);
    }
    return bytes;
}

std::optional<MacroSet> DecodeMacroFile(std::string_view bytes) {
    if (bytes.size() < kMacroFileBytes) return std::nullopt;
    MacroSet macros;
    for (int i = 0; i < kMacroCount; ++i) {
        const std::string_view record =
            bytes.substr(static_cast<std::size_t>(i) * kMacroRecordBytes, kMacroRecordBytes);
        macros.names[static_cast<std::size_t>(i)] = ReadName(record.substr(0, kMacroNameBytes));
        macros.masses[static_cast<std::size_t>(i)] = ReadMass(record.substr(kMacroNameBytes));
    }
    return macros;
}

MacroFileResult ReadMacroFile(const std::string& path, MacroSet& macros) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return MacroFileResult::Failed;
    std::string bytes(kMacroFileBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    const std::optional<MacroSet> read = DecodeMacroFile(bytes);
    if (!read) return MacroFileResult::TooShort;
    macros = *read;
    return MacroFileResult::Done;
}

MacroFileResult WriteMacroFile(const std::string& path, const MacroSet& macros) {
    return SaveFile(path, EncodeMacroFile(macros)) == SaveResult::Saved ? MacroFileResult::Done
                                                                        : MacroFileResult::Failed;
}

}  // namespace rtx
