#pragma once
// The TeX generator over an ASCII file: one TeX block per line of equations.

#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/tex_equation.h"

namespace rtx {

// What the generator keeps of the last line as the current equation.
inline constexpr std::size_t kGeneratorLineChars = 99;

// Every line of a text, without its end; LF, CR LF and CR end a line.
std::vector<std::string> GeneratorLines(std::string_view text);

// The generator fed line by line, so that an input of any size is never
// held whole. Each line is one equation and one block, however long: cut
// into pieces, a superscript or bracket would be torn apart and the TeX
// would not compile. Empty lines are skipped.
class TexGenerator final {
public:
    explicit TexGenerator(const TexSettings& settings) : settings_(settings) {}

    // The blocks of one line of the input.
    std::string AddLine(std::string_view line);
    // The start of the last line read.
    const std::string& LastLine() const { return lastLine_; }

private:
    TexSettings settings_;
    std::string lastLine_;
};

struct GeneratorResult {
    std::string tex;       // the blocks of every line that is not skipped
    std::string lastLine;  // the start of the last line read
};

GeneratorResult GenerateTex(std::string_view text, const TexSettings& settings);

}  // namespace rtx
