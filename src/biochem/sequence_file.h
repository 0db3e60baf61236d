#pragma once
// Sequence files (.SEQ): the sequence text and nothing else, no line end.

#include <cstddef>
#include <string>
#include <string_view>

#include "biochem/bio_message.h"

namespace rtx {

inline constexpr const char* kSequencePattern = "*.SEQ";
inline constexpr const char* kSequenceFilter = "Biochemie (*.SEQ)";
inline constexpr std::size_t kBioSequenceChars = 254;       // what the entry dialog takes
inline constexpr std::size_t kLoadableSequenceBytes = 255;  // a longer file is analysed, not loaded
// An analysed file may be long, but not without bound.
inline constexpr std::size_t kAnalysedSequenceBytes = 16 * 1024 * 1024;

// The sequence of a file's bytes: after a UTF-8 byte-order mark and up to the
// first NUL, decoded as the program reads text files.
std::string SequenceOfFileBytes(std::string_view bytes);

enum class SequenceFileStatus { Read, NotOpened, TooLong };

struct SequenceFile {
    SequenceFileStatus status = SequenceFileStatus::NotOpened;
    std::string sequence;
};

// The sequence to load as the current one: at most kLoadableSequenceBytes.
SequenceFile LoadSequenceFile(const std::string& path);
// The whole sequence of a file to analyse: at most kAnalysedSequenceBytes.
SequenceFile ReadAnalysedSequenceFile(const std::string& path);

// The boxes for a file that could not be loaded or analysed.
BioMessage SequenceLoadFailure(SequenceFileStatus status);
BioMessage SequenceAnalysisFailure(SequenceFileStatus status);

// Written beside the target and renamed over it only when complete, so a
// failed save leaves the old file as it was.
bool WriteSequenceFile(const std::string& path, std::string_view sequence);

}  // namespace rtx
