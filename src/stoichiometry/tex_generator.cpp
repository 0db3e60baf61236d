#include "stoichiometry/tex_generator.h"

#include "text/line_reader.h"
#include "text/text_routines.h"

namespace rtx {

std::vector<std::string> LinePieces(std::string_view line) {
    if (line.empty()) return {std::string()};
    std::vector<std::string> pieces;
    while (!line.empty()) {
        const std::string_view piece = CutToChars(line, kGeneratorLineChars);
        pieces.emplace_back(piece);
        line.remove_prefix(piece.size());
    }
    return pieces;
}

std::vector<std::string> GeneratorLines(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        for (std::string& piece : LinePieces(TakeLine(text).text)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::string TexGenerator::AddLine(std::string_view line) {
    std::string tex;
    for (std::string& piece : LinePieces(line)) {
        if (!piece.empty()) tex += TexBlock(piece, settings_);
        lastLine_ = std::move(piece);
    }
    return tex;
}

GeneratorResult GenerateTex(std::string_view text, const TexSettings& settings) {
    TexGenerator generator(settings);
    GeneratorResult result;
    while (!text.empty()) result.tex += generator.AddLine(TakeLine(text).text);
    result.lastLine = generator.LastLine();
    return result;
}

}  // namespace rtx
