#include "stoichiometry/macro_file.h"

#include "text/line_reader.h"
#include "text/little_endian.h"
#include "text/safe_save.h"
#include "text/text_file.h"
#include "text/text_routines.h"
#include "text/windows1252.h"

namespace rtx {

namespace {

std::string ReadName(std::string_view field) {
    const std::size_t terminator = field.find('\0');
    const std::size_t length = terminator == std::string_view::npos ? kMacroNameChars : terminator;
    return DecodeWindows1252(field.substr(0, length));
}

}  // namespace

std::string EncodeMacroFile(const MacroSet& macros) {
    std::string bytes;
    bytes.reserve(kMacroFileBytes);
    for (int i = 0; i < kMacroCount; ++i) {
        std::string name =
            EncodeWindows1252(CutToChars(macros.names[static_cast<std::size_t>(i)], kMacroNameChars));
        name.resize(kMacroNameBytes, '\0');
        bytes += name;
        AppendLittleEndianDouble(bytes, macros.masses[static_cast<std::size_t>(i)]);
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
        macros.masses[static_cast<std::size_t>(i)] = ReadLittleEndianDouble(record.substr(kMacroNameBytes));
    }
    return macros;
}

MacroFileResult ReadMacroFile(const std::string& path, MacroSet& macros) {
    const std::optional<std::string> bytes = ReadFileStart(path, kMacroFileBytes);
    if (!bytes) return MacroFileResult::Failed;
    const std::optional<MacroSet> read = DecodeMacroFile(*bytes);
    if (!read) return MacroFileResult::TooShort;
    macros = *read;
    return MacroFileResult::Done;
}

MacroFileResult WriteMacroFile(const std::string& path, const MacroSet& macros) {
    return SaveFile(path, EncodeMacroFile(macros)) == SaveResult::Saved ? MacroFileResult::Done
                                                                        : MacroFileResult::Failed;
}

}  // namespace rtx
