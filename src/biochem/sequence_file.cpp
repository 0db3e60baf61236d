#include "biochem/sequence_file.h"

#include <optional>

#include "text/line_reader.h"
#include "text/safe_save.h"
#include "text/text_file.h"

namespace rtx {

namespace {

SequenceFile ReadSequence(const std::string& path, std::size_t limit) {
    // One byte more than the limit tells a longer file.
    const std::optional<std::string> bytes = ReadFileStart(path, limit + 1);
    if (!bytes) return {SequenceFileStatus::NotOpened, ""};
    if (bytes->size() > limit) return {SequenceFileStatus::TooLong, ""};
    return {SequenceFileStatus::Read, SequenceOfFileBytes(*bytes)};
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
    return SaveFile(path, sequence) == SaveResult::Saved;
}

}  // namespace rtx
