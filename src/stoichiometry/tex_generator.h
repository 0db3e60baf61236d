#pragma once
// The TeX generator over an ASCII file: one TeX block per line of equations.

#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/tex_equation.h"

namespace rtx {

inline constexpr std::size_t kGeneratorLineChars = 99;

// The file's text (LF line ends) as the generator reads it: line by line, at
// most 99 characters at a time, so a longer line comes as several pieces and
// nothing of it is lost. The pieces are without their line ends.
std::vector<std::string> GeneratorLines(std::string_view text);

struct GeneratorResult {
    std::string tex;       // the blocks of every piece that is not skipped
    std::string lastLine;  // the last piece read
};

// Empty lines and pieces that begin with a carriage return are skipped.
GeneratorResult GenerateTex(std::string_view text, const TexSettings& settings);

}  // namespace rtx
