#include "biochem/sequence_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "shell/text_file.h"

namespace rtx {

namespace {

// At most limit + 1 bytes, so a caller can tell a file longer than limit.
std::optional<std::string> ReadBytes(const std::string& path, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)) + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

SequenceFile ReadSequence(const std::string& path, std::size_t limit) {
    const std::optional<std::string> bytes = ReadBytes(path, limit);
    if (!bytes) return {SequenceFileStatus::NotOpened, ""};
    if (bytes->size() > limit) return {SequenceFileStatus::TooLong, ""};
    return {SequenceFileStatus::Read, SequenceOfFileBytes(*bytes)};
}

// The one place that writes a whole file safely.
bool SaveWholeFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".rtx-tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << bytes;
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

}  // namespace

std::string SequenceOfFileBytes(std::string_view bytes) {
    return DecodeText(bytes.substr(0, bytes.find('\0')));
}

SequenceFile LoadSequenceFile(const std::string& path) { return ReadSequence(path, kLoadableSequenceBytes); }

SequenceFile ReadAnalysedSequenceFile(const std::string& path) {
    return ReadSequence(path, kAnalysedSequenceBytes);
}

BioMessage SequenceLoadFailure(SequenceFileStatus status) {
    if (status == SequenceFileStatus::TooLong) {
        return {"Hierzu bitte Molmassenbest. direkt aufrufen !", "Eingabe-Sequenz länger 255 Zeichen",
                BioSeverity::Warning};
    }
    return {"Dateiname falsch !", "Datei-Ladefehler !", BioSeverity::Error};
}

BioMessage SequenceAnalysisFailure(SequenceFileStatus status) {
    if (status == SequenceFileStatus::TooLong) {
        return {"Nicht genügend freier Speicher !", "Datei kann nicht geladen werden !", BioSeverity::Error};
    }
    return SequenceLoadFailure(status);
}

bool WriteSequenceFile(const std::string& path, std::string_view sequence) {
    return SaveWholeFile(path, sequence);
}

}  // namespace rtx
