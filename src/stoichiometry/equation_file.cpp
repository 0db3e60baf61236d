#include "stoichiometry/equation_file.h"

#include "text/line_reader.h"
#include "text/safe_save.h"
#include "text/text_file.h"
#include "text/text_routines.h"

namespace rtx {

std::string EquationOfFileText(std::string_view text) {
    // A NUL ends the text as it ends a C string.
    const std::string_view line = text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
    return std::string(CutToChars(line, kEquationFileChars));
}

namespace {

// Enough bytes for a byte-order mark and the longest equation in UTF-8.
constexpr std::size_t kEquationFileBytes = 3 + 4 * kEquationFileChars;

}  // namespace

std::optional<std::string> ReadEquationFile(const std::string& path) {
    const std::optional<std::string> start = ReadFileStart(path, kEquationFileBytes);
    if (!start) return std::nullopt;
    return EquationOfFileText(DecodeText(WithoutByteOrderMark(*start)));
}

WriteResult WriteEquationFile(const std::string& path, std::string_view equation) {
    return SaveFile(path, equation) == SaveResult::Saved ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace rtx
