#include "biochem/residue_tables.h"

namespace rtx {

namespace {

constexpr double kCarbon = 12.0115, kHydrogen = 1.0079, kNitrogen = 14.0067, kOxygen = 15.9994;
constexpr double kSulfur = 32.064, kPhosphorus = 30.97376;

// Each residue is its amino acid minus one water.
constexpr std::array<AminoAcidResidue, kAminoAcids> kAminoAcidResidues = {{
    {"Ala", {3, 5, 1, 1, 0}},  {"Arg", {6, 12, 4, 1, 0}}, {"Asn", {4, 6, 2, 2, 0}},
    {"Asp", {4, 5, 1, 3, 0}},  {"Cys", {3, 5, 1, 1, 1}},  {"Gln", {5, 8, 2, 2, 0}},
    {"Glu", {5, 7, 1, 3, 0}},  {"Gly", {2, 3, 1, 1, 0}},  {"His", {6, 7, 3, 1, 0}},
    {"Ile", {6, 11, 1, 1, 0}}, {"Leu", {6, 11, 1, 1, 0}}, {"Lys", {6, 12, 2, 1, 0}},
    {"Met", {5, 9, 1, 1, 1}},  {"Phe", {9, 9, 1, 1, 0}},  {"Pro", {5, 7, 1, 1, 0}},
    {"Ser", {3, 5, 1, 2, 0}},  {"Thr", {4, 7, 1, 2, 0}},  {"Try", {11, 10, 2, 1, 0}},
    {"Tyr", {9, 9, 1, 2, 0}},  {"Val", {5, 9, 1, 1, 0}},
}};

// Each residue is its nucleoside monophosphate minus one water and one proton.
constexpr std::array<NucleotideResidue, kNucleotides> kNucleotideResidues = {{
    {"dAMP", "AMP", 'A', 'A', {10, 11, 5, 5, 1}, {10, 11, 5, 6, 1}},
    {"dCMP", "CMP", 'C', 'C', {9, 11, 3, 6, 1}, {9, 11, 3, 7, 1}},
    {"dGMP", "GMP", 'G', 'G', {10, 11, 5, 6, 1}, {10, 11, 5, 7, 1}},
    {"dTMP", "UMP", 'T', 'U', {10, 12, 2, 7, 1}, {9, 10, 2, 8, 1}},
}};

}  // namespace

char FifthElement(SequenceKind kind) { return kind == SequenceKind::Polypeptide ? 'S' : 'P'; }

std::array<char, kBioElements> BioElementLetters(SequenceKind kind) {
    return {'C', 'H', 'N', 'O', FifthElement(kind)};
}

std::array<double, kBioElements> BioAtomicMasses(SequenceKind kind) {
    return {kCarbon, kHydrogen, kNitrogen, kOxygen,
            kind == SequenceKind::Polypeptide ? kSulfur : kPhosphorus};
}

const std::array<AminoAcidResidue, kAminoAcids>& AminoAcidResidues() { return kAminoAcidResidues; }

const std::array<NucleotideResidue, kNucleotides>& NucleotideResidues() { return kNucleotideResidues; }

}  // namespace rtx
