#include "stoichiometry/tex_generator.h"

#include "text/line_reader.h"
#include "text/text_routines.h"

namespace rtx {

std::vector<std::string> GeneratorLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) lines.emplace_back(TakeLine(text).text);
    return lines;
}

std::string TexGenerator::AddLine(std::string_view line) {
    lastLine_ = CutToChars(line, kGeneratorLineChars);
    return line.empty() ? std::string() : TexBlock(line, settings_);
}

GeneratorResult GenerateTex(std::string_view text, const TexSettings& settings) {
    TexGenerator generator(settings);
    GeneratorResult result;
    while (!text.empty()) result.tex += generator.AddLine(TakeLine(text).text);
    result.lastLine = generator.LastLine();
    return result;
}

}  // namespace rtx
