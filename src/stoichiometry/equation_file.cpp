#include "stoichiometry/equation_file.h"

#include <fstream>

#include "text/text_file.h"
#include "text/text_routines.h"

namespace rtx {

std::string EquationOfFileText(std::string_view text) {
    // A NUL ends the text as it ends a C string.
    const std::string_view line = text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
    return std::string(CutToChars(line, kEquationFileChars));
}

std::optional<std::string> ReadEquationFile(const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) return std::nullopt;
    return EquationOfFileText(*text);
}

WriteResult WriteEquationFile(const std::string& path, std::string_view equation) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return WriteResult::Failed;
    file << equation;
    file.close();
    return file ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace rtx
