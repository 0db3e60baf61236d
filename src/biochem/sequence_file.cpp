#include "biochem/sequence_file.h"

#include <optional>

#include "text/line_reader.h"
#include "text/safe_save.h"
#include "text/text_file.h"

namespace rtx {

namespace {

constexpr std::size_t kByteOrderMarkBytes = 3;

SequenceFile ReadSequence(const std::string& path, std::size_t limit) {
    // One byte more than the limit tells a longer file; a byte-order mark is no part of it.
    const std::optional<std::string> bytes = ReadFileStart(path, kByteOrderMarkBytes + limit + 1);
    if (!bytes) return {SequenceFileStatus::NotOpened, ""};
    const std::string_view text = WithoutByteOrderMark(*bytes);
    if (text.size() > limit) return {SequenceFileStatus::TooLong, ""};
    return {SequenceFileStatus::Read, SequenceOfFileBytes(text)};
}

}  // namespace

std::string SequenceOfFileBytes(std::string_view bytes) {
    const std::string_view text = WithoutByteOrderMark(bytes);
    return DecodeText(text.substr(0, text.find('\0')));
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
