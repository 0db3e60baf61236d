#pragma once
// Reading a biochemical sequence: three-letter amino-acid codes or nucleotide
// codes, each optionally followed by a repeat count, separated by blanks,
// control characters, "." or "-" or by nothing ("AsnSerTyr", "A.G-C15T").

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "biochem/residue_tables.h"

namespace rtx {

struct ResidueCounts {
    std::array<std::uint64_t, kAminoAcids> aminoAcids{};    // in the order of AminoAcidResidues
    std::array<std::uint64_t, kNucleotides> nucleotides{};  // A, C, G, T/U
};

// A repeat count above this is refused, so that no counter can overflow.
inline constexpr std::uint64_t kMaxRepeatCount = 999999;

inline constexpr const char* kSequenceSyntaxTitle = "Sequenzsyntax inkorrekt !";

struct SequenceParse {
    bool ok = true;
    ResidueCounts counts;
    std::string message;  // the box text when not ok, titled kSequenceSyntaxTitle
};

// Case-sensitive; the sequence of a file may be of any length.
SequenceParse ParseSequence(std::string_view text, SequenceKind kind);

// "Fehler um 5. Zeichen (Ala >3<)": the position counts from 1; seven characters
// before the offending one and up to six after it, "..." where more text lies.
std::string SequenceSyntaxErrorText(std::string_view text, std::size_t index);

}  // namespace rtx
