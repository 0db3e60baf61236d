// A sequence file's bytes through the reader, the parser of all three kinds
// and the analysis: never out of bounds, every message and workpad line valid UTF-8, every message one line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "biochem/sequence_composition.h"
#include "biochem/sequence_file.h"
#include "biochem/sequence_parser.h"
#include "fuzz_support.h"
#include "text/text_file.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string sequence = rtx::SequenceOfFileBytes(bytes);
    fuzz::Require(sequence.find('\0') == std::string::npos);
    // The first bytes also serve as the balancing atoms.
    const std::string_view atoms = bytes.substr(0, std::min<std::size_t>(size, rtx::kBalancingAtomsChars));
    for (rtx::SequenceKind kind :
         {rtx::SequenceKind::Polypeptide, rtx::SequenceKind::Dna, rtx::SequenceKind::Rna}) {
        const rtx::SequenceParse parse = rtx::ParseSequence(sequence, kind);
        if (!parse.ok) {
            fuzz::Require(parse.message.rfind("Fehler um ", 0) == 0 || parse.message == " Anzahl zu groß ! ");
            fuzz::Require(rtx::DecodeText(parse.message) == parse.message);
            fuzz::Require(parse.message.find_first_of("\r\n") == std::string::npos);
            continue;
        }
        for (const std::string_view added : {std::string_view("H2O"), atoms}) {
            const rtx::SequenceAnalysis analysis = rtx::AnalyseSequence(kind, parse.counts, added, "");
            fuzz::Require(analysis.messages.empty() != analysis.lines.empty());
            for (const std::string& line : analysis.lines) fuzz::Require(rtx::DecodeText(line) == line);
        }
    }
    return 0;
}
