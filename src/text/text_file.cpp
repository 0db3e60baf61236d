#include "text/text_file.h"

#include "text/line_reader.h"

namespace rtx {

std::optional<std::string> ReadTextFile(const std::string& path) {
    LineReader reader(path);
    if (!reader.IsOpen()) return std::nullopt;
    std::string text;
    while (const std::optional<std::string> line = reader.NextLine()) {
        text += *line;
        if (!reader.LastLineEnded() && !reader.LastLineCut()) continue;
        text += '\n';
    }
    if (reader.Failed()) return std::nullopt;
    return text;
}

}  // namespace rtx
