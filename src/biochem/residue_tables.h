#pragma once
// The residues a biochemical sequence is built from: the 20 amino acids and
// the four nucleotides of DNA and RNA, each as the atoms it adds to a chain,
// and the atomic masses the sequence analysis uses (its own, independent of
// the element table).

#include <array>
#include <cstddef>
#include <string_view>

namespace rtx {

enum class SequenceKind { Polypeptide, Dna, Rna };

// The five elements of a residue: C, H, N, O and S (peptides) or P (nucleotides).
inline constexpr std::size_t kBioElements = 5;
using BioAtoms = std::array<int, kBioElements>;

// "S" for peptides, "P" for nucleotides.
char FifthElement(SequenceKind kind);
// The element letters in output order: C, H, N, O and the fifth.
std::array<char, kBioElements> BioElementLetters(SequenceKind kind);
// The atomic masses in the same order.
std::array<double, kBioElements> BioAtomicMasses(SequenceKind kind);

struct AminoAcidResidue {
    std::string_view code;  // three letters, "Ala"
    BioAtoms atoms;         // C, H, N, O, S of the residue in a chain
};
inline constexpr std::size_t kAminoAcids = 20;
const std::array<AminoAcidResidue, kAminoAcids>& AminoAcidResidues();

struct NucleotideResidue {
    std::string_view dnaCode;  // "dAMP"
    std::string_view rnaCode;  // "AMP"
    char dnaLetter;            // 'A'
    char rnaLetter;            // 'A', 'U' for the fourth
    BioAtoms dnaAtoms;         // C, H, N, O, P
    BioAtoms rnaAtoms;
};
inline constexpr std::size_t kNucleotides = 4;
const std::array<NucleotideResidue, kNucleotides>& NucleotideResidues();

}  // namespace rtx
