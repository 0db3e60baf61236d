#include "biochem/sequence_composition.h"

#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr std::size_t kResiduesPerLine = 5;

void AddResidueAtoms(ElementTotals& totals, const BioAtoms& atoms, std::uint64_t count) {
    for (std::size_t e = 0; e < kBioElements; ++e) {
        totals[e] += static_cast<std::int64_t>(count) * atoms[e];
    }
}

std::string AnalysisTitle(SequenceKind kind) {
    switch (kind) {
        case SequenceKind::Polypeptide:
            return "Analyse einer Polypeptidsequenz";
        case SequenceKind::Dna:
            return "Analyse einer DNA-Sequenz";
        case SequenceKind::Rna:
            return "Analyse einer RNA-Sequenz";
    }
    return "";
}

// The residue fields: "Ala:     1" five to a line for peptides, "dAMP  A :     1"
// one to a line for nucleotides.
std::vector<std::string> ResidueLines(SequenceKind kind, const ResidueCounts& counts) {
    std::vector<std::string> lines;
    if (kind == SequenceKind::Polypeptide) {
        lines.push_back("Anzahl Aminosäuren :");
        for (std::size_t first = 0; first < kAminoAcids; first += kResiduesPerLine) {
            std::string line;
            for (std::size_t i = first; i < first + kResiduesPerLine; ++i) {
                if (i > first) line += "  ";
                line += std::string(AminoAcidResidues()[i].code) + ":" +
                        Format("%6llu", static_cast<unsigned long long>(counts.aminoAcids[i]));
            }
            lines.push_back(line);
        }
        return lines;
    }
    lines.push_back("Anzahl Nucleotide :");
    for (std::size_t i = 0; i < kNucleotides; ++i) {
        const NucleotideResidue& residue = NucleotideResidues()[i];
        const bool dna = kind == SequenceKind::Dna;
        lines.push_back(std::string(dna ? residue.dnaCode : residue.rnaCode) + "  " +
                        (dna ? residue.dnaLetter : residue.rnaLetter) + " :" +
                        Format("%6llu", static_cast<unsigned long long>(counts.nucleotides[i])));
    }
    return lines;
}

std::vector<BioMessage> BalancingWarnings(SequenceKind kind, const BalancingAtoms& added,
                                          const BalancingAtoms& subtracted) {
    std::vector<BioMessage> warnings;
    for (const BalancingAtoms* field : {&added, &subtracted}) {
        if (field->status != BalancingStatus::Ok) {
            warnings.push_back(
                {BalancingWarningText(kind, field->status), kBalancingWarningTitle, BioSeverity::Warning});
        }
    }
    return warnings;
}

}  // namespace

ElementTotals SequenceTotals(SequenceKind kind, const ResidueCounts& counts, const ElementTotals& added,
                             const ElementTotals& subtracted) {
    ElementTotals totals{};
    for (std::size_t e = 0; e < kBioElements; ++e) totals[e] = added[e] - subtracted[e];
    if (kind == SequenceKind::Polypeptide) {
        for (std::size_t i = 0; i < kAminoAcids; ++i) {
            AddResidueAtoms(totals, AminoAcidResidues()[i].atoms, counts.aminoAcids[i]);
        }
    } else {
        for (std::size_t i = 0; i < kNucleotides; ++i) {
            const NucleotideResidue& residue = NucleotideResidues()[i];
            AddResidueAtoms(totals, kind == SequenceKind::Dna ? residue.dnaAtoms : residue.rnaAtoms,
                            counts.nucleotides[i]);
        }
    }
    return totals;
}

double SequenceMolarMass(SequenceKind kind, const ElementTotals& totals) {
    const std::array<double, kBioElements> masses = BioAtomicMasses(kind);
    long double sum = 0.0L;
    for (std::size_t e = 0; e < kBioElements; ++e) {
        sum += static_cast<long double>(totals[e]) * static_cast<long double>(masses[e]);
    }
    return static_cast<double>(sum);
}

SequenceAnalysis AnalyseSequence(SequenceKind kind, const ResidueCounts& counts, std::string_view added,
                                 std::string_view subtracted) {
    SequenceAnalysis analysis;
    const BalancingAtoms addedAtoms = ParseBalancingAtoms(added, kind);
    const BalancingAtoms subtractedAtoms = ParseBalancingAtoms(subtracted, kind);
    analysis.messages = BalancingWarnings(kind, addedAtoms, subtractedAtoms);
    if (!analysis.messages.empty()) return analysis;

    const ElementTotals totals = SequenceTotals(kind, counts, addedAtoms.atoms, subtractedAtoms.atoms);
    for (std::int64_t total : totals) {
        if (total < 0) {
            analysis.messages.push_back(
                {"Abzug größer als Elementanzahl !", "Biochemie", BioSeverity::Error});
            return analysis;
        }
    }
    const double molarMass = SequenceMolarMass(kind, totals);
    if (!(molarMass > 0.0)) {
        analysis.messages.push_back({"Keine biochem. Sequenz vorhanden !", "Biochemie", BioSeverity::Error});
        return analysis;
    }

    analysis.title = AnalysisTitle(kind);
    std::vector<std::string>& lines = analysis.lines;
    lines.push_back("Ausgleichsatome addiert     : " + std::string(added));
    lines.push_back("Ausgleichsatome subtrahiert : " + std::string(subtracted));
    lines.push_back(" ");
    lines.push_back("Element Atomanzahl  Elementanteil in %");
    const std::array<char, kBioElements> letters = BioElementLetters(kind);
    const std::array<double, kBioElements> masses = BioAtomicMasses(kind);
    for (std::size_t e = 0; e < kBioElements; ++e) {
        const double share = static_cast<double>(totals[e]) * masses[e] / molarMass * 100.0;
        lines.push_back(
            Format("  %c     %7lld        %9.4f%%", letters[e], static_cast<long long>(totals[e]), share));
    }
    lines.push_back(" ");
    lines.push_back(Format("Molmasse =%13.5f", molarMass));
    for (std::string& line : ResidueLines(kind, counts)) lines.push_back(std::move(line));
    return analysis;
}

}  // namespace rtx
