#pragma once
// The fixed workpad texts of the biochemistry menu: the amino-acid and the
// nucleotide overview and the input rules for sequences.

#include <string>
#include <vector>

namespace rtx {

struct BioWorkpadText {
    std::string title;               // workpad line 0
    std::vector<std::string> lines;  // from line 2 on
};

BioWorkpadText AminoAcidOverview();
BioWorkpadText NucleotideOverview();
BioWorkpadText SequenceInputRules();

}  // namespace rtx
