#pragma once
// The biochemistry window's own dialogs: where the analysed sequence comes
// from, and whether a nucleotide sequence is DNA or RNA.

#include <optional>

#include "biochem/residue_tables.h"
#include "shell/state.h"

namespace rtx {

enum class SequenceSource { File, Typed };

// "Biochemische Sequenzen auswerten"; the file is preset. Nothing when cancelled.
std::optional<SequenceSource> RunSequenceSourceDialog(State& state, SequenceKind kind, ui::Window* owner);

// "Nucleotid-Sequenzen analysieren": DNA, or RNA (also for Escape).
SequenceKind RunNucleotideTypeDialog(State& state, ui::Window* owner);

}  // namespace rtx
