#pragma once
// The formula macro file (.FOR): exactly 580 bytes, ten records of 58 bytes
// in the order Za to Zj, each a 50-byte name (terminated, Windows-1252) and
// the molar mass as a little-endian IEEE 754 double.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr int kMacroCount = 10;
inline constexpr std::size_t kMacroRecordBytes = 58;
inline constexpr std::size_t kMacroNameBytes = 50;
inline constexpr std::size_t kMacroNameChars = 49;
inline constexpr std::size_t kMacroFileBytes = kMacroCount * kMacroRecordBytes;

// The ten macros Za to Zj: names (UTF-8) and molar masses.
struct MacroSet {
    std::array<std::string, kMacroCount> names{};
    std::array<double, kMacroCount> masses{};
};

// The 580 bytes of a file; names are cut to 49 characters, characters
// without a Windows-1252 code become "?", the bytes after a name are 0.
std::string EncodeMacroFile(const MacroSet& macros);

// The macros of the first 580 bytes, or nothing when there are fewer. A name
// without a terminator in its 50 bytes is cut at 49 characters.
std::optional<MacroSet> DecodeMacroFile(std::string_view bytes);

// Failed: the file could not be opened, read or written.
enum class MacroFileResult { Done, Failed, TooShort };

MacroFileResult ReadMacroFile(const std::string& path, MacroSet& macros);
MacroFileResult WriteMacroFile(const std::string& path, const MacroSet& macros);

}  // namespace rtx
