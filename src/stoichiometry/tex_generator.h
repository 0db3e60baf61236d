#pragma once
// The TeX generator over an ASCII file: one TeX block per line of equations.

#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/tex_equation.h"

namespace rtx {

inline constexpr std::size_t kGeneratorLineChars = 99;

// The pieces of one line (without its end) as the generator reads them: at
// most 99 characters at a time, so a longer line comes as several pieces and
// nothing of it is lost. An empty line is one empty piece.
std::vector<std::string> LinePieces(std::string_view line);

// The pieces of every line of a text; LF, CR LF and CR end a line.
std::vector<std::string> GeneratorLines(std::string_view text);

// The generator fed line by line, so that an input of any size is never
// held whole. Empty pieces are skipped.
class TexGenerator final {
public:
    explicit TexGenerator(const TexSettings& settings) : settings_(settings) {}

    // The blocks of one line of the input.
    std::string AddLine(std::string_view line);
    // The last piece read.
    const std::string& LastLine() const { return lastLine_; }

private:
    TexSettings settings_;
    std::string lastLine_;
};

struct GeneratorResult {
    std::string tex;       // the blocks of every piece that is not skipped
    std::string lastLine;  // the last piece read
};

GeneratorResult GenerateTex(std::string_view text, const TexSettings& settings);

}  // namespace rtx
