#pragma once
// Templates of the biochemistry window's own dialogs; its value, formula and
// workpad dialogs use the shared templates.

#include "platform/ui/dialog.h"

namespace rtx::res {

// BIO_QUELLE: analyse a sequence file or the typed sequence. Text 201 names
// the kind of sequence; radio buttons 103 (file, preset) and 104 (typed).
const ui::DialogTemplate& BioQuelle();
inline constexpr int kBioSourceLine = 201;
inline constexpr int kBioSourceFile = 103;
inline constexpr int kBioSourceTyped = 104;

// NUCLEOTID_TYP: "&DNA" is button 1 (the default), "&RNA" button 2, so that
// Escape answers RNA.
const ui::DialogTemplate& NucleotidTyp();

}  // namespace rtx::res
