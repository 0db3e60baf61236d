#pragma once
// The analysis of a counted sequence: balancing atoms added and removed, the
// element totals, their shares in percent and the molar mass, as workpad lines.

#include <string>
#include <string_view>
#include <vector>

#include "biochem/balancing_atoms.h"
#include "biochem/bio_message.h"
#include "biochem/residue_tables.h"
#include "biochem/sequence_parser.h"

namespace rtx {

struct SequenceAnalysis {
    std::vector<BioMessage> messages;  // shown in order; when there are any, no lines follow
    std::string title;                 // workpad line 0
    std::vector<std::string> lines;    // from workpad line 2 on, whole: the workpad wraps what is longer
};

// The element totals of the residues plus added minus subtracted atoms.
ElementTotals SequenceTotals(SequenceKind kind, const ResidueCounts& counts, const ElementTotals& added,
                             const ElementTotals& subtracted);

// The molar mass of the totals with the analysis' own atomic masses.
double SequenceMolarMass(SequenceKind kind, const ElementTotals& totals);

SequenceAnalysis AnalyseSequence(SequenceKind kind, const ResidueCounts& counts, std::string_view added,
                                 std::string_view subtracted);

}  // namespace rtx
