#include "numerics/function_file.h"

#include <functional>

#include "text/line_reader.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// A pass of the name proposal ends at a line this short (at most "F" and a digit).
constexpr std::size_t kShortestScannedLine = 2;

// Copies every whole line the filter keeps; pieces of an over-long line go
// through as they were read, since such a line can never equal a listed one.
SaveWriter CopyLines(const std::string& path, std::string_view firstLine,
                     std::function<bool(std::string_view)> keep) {
    return [path, firstLine = std::string(firstLine), keep](SaveSink& sink) {
        LineReader reader(path);
        if (!reader.IsOpen()) return false;
        if (!firstLine.empty()) {
            sink.Write(firstLine);
            sink.Write(kLineEnd);
        }
        bool inLongLine = false;
        while (std::optional<std::string> line = reader.NextLine()) {
            const bool cut = reader.LastLineCut();
            if (inLongLine || cut || keep(*line)) {
                sink.Write(*line);
                if (!cut) sink.Write(kLineEnd);
            }
            inLongLine = cut;
        }
        return !reader.Failed();
    };
}

FunctionFileResult Rewrite(const std::string& path, const SaveWriter& writer) {
    if (!LineReader(path).IsOpen()) return FunctionFileResult::Missing;
    return SaveFile(path, writer) == SaveResult::Saved ? FunctionFileResult::Done
                                                       : FunctionFileResult::SaveFailed;
}

bool BeginsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

std::string FunctionFilePath(std::string_view programFolder) {
    return std::string(programFolder) + "/RTX_TAB/FUNKTION.DAT";
}

std::optional<std::vector<std::string>> ReadFunctionLines(const std::string& path) {
    LineReader reader(path);
    if (!reader.IsOpen()) return std::nullopt;
    std::vector<std::string> lines;
    bool inLongLine = false;
    while (std::optional<std::string> line = reader.NextLine()) {
        // Of a line beyond the reader's cap only its first piece is listed.
        if (!inLongLine && !line->empty()) lines.push_back(std::move(*line));
        inLongLine = reader.LastLineCut();
    }
    return lines;
}

std::string ProposeFunctionName(const std::vector<std::string>& lines) {
    std::size_t n = lines.size() + 1;
    for (;;) {
        const std::string proposal = "F" + std::to_string(n);
        bool taken = false;
        for (const std::string& line : lines) {
            if (line.size() <= kShortestScannedLine) break;
            if (BeginsWith(line, proposal)) {
                taken = true;
                break;
            }
        }
        // Each raise needs another line beginning with the proposal, so this ends.
        if (!taken) return proposal;
        ++n;
    }
}

bool IsFunctionNameTaken(const std::vector<std::string>& lines, std::string_view name) {
    if (name.empty()) return true;
    for (std::string line : lines) {
        RemoveBlanks(line);
        std::size_t common = 0;
        while (common < line.size() && common < name.size() && line[common] != '=' &&
               line[common] == name[common]) {
            ++common;
        }
        if (common == name.size()) return true;
    }
    return false;
}

FunctionEntry SplitFunctionLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
}

bool FitsCurrentFunction(const FunctionEntry& entry) {
    return CharCount(entry.name) <= kFunctionNameChars && CharCount(entry.text) <= kFunctionTextChars;
}

FunctionFileResult InsertFunctionLine(const std::string& path, std::string_view line) {
    return Rewrite(path, CopyLines(path, line, [](std::string_view) { return true; }));
}

FunctionFileResult RemoveFunctionLine(const std::string& path, std::string_view line) {
    return Rewrite(path, CopyLines(path, {}, [removed = std::string(line)](std::string_view candidate) {
                       return candidate != removed;
                   }));
}

}  // namespace rtx
