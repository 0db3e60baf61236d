#include "stoichiometry/tex_generator.h"

#include "text/text_routines.h"

namespace rtx {

namespace {

void AppendPieces(std::vector<std::string>& pieces, std::string_view line) {
    if (line.empty()) {
        pieces.emplace_back();
        return;
    }
    while (!line.empty()) {
        const std::string_view piece = CutToChars(line, kGeneratorLineChars);
        pieces.emplace_back(piece);
        line.remove_prefix(piece.size());
    }
}

bool Skipped(std::string_view piece) { return piece.empty() || piece.front() == '\r'; }

}  // namespace

std::vector<std::string> GeneratorLines(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        AppendPieces(pieces, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

GeneratorResult GenerateTex(std::string_view text, const TexSettings& settings) {
    GeneratorResult result;
    for (const std::string& piece : GeneratorLines(text)) {
        result.lastLine = piece;
        if (!Skipped(piece)) result.tex += TexBlock(piece, settings);
    }
    return result;
}

}  // namespace rtx
