#pragma once
// The formula identifier: the German name of a typed salt formula such as
// Fe2(SO4)3 ("Eisen-(III)-sulfat") or of a known molecule.

#include <optional>
#include <string>
#include <string_view>

#include "periodic/ion_tables.h"
#include "periodic/pad_result.h"
#include "stoichiometry/element_table.h"

namespace rtx {

inline constexpr const char* kIdentifierPrompt = "Anorganische Formel eingeben :";
inline constexpr const char* kIdentifierCaption = "Formel-Identifier";
inline constexpr const char* kUnbelievable = "Hmmh, die Formel glaub ich Dir nicht !";

// The anion part of a salt: its table entry (nullptr when it is unknown) and
// how often it occurs.
struct AnionPart {
    const AnionEntry* anion = nullptr;
    int count = 0;
};

// The anion of a salt's anion text. A formula of the table counts
// `defaultCount` times (once when that is 0); otherwise the text must be one
// element symbol of the table followed by its count ("Cl3", "O").
AnionPart CountAnion(std::string_view text, int defaultCount);

// One step of the identifier: either a message (the step ends and the next
// formula is asked for) or the two lines of the result dialog.
struct IdentifierOutcome {
    std::optional<PeriodicMessage> message;
    std::string formulaLine;  // "Ihre Formel : NaCl"
    std::string resultLine;   // "RKW-Tip => : Natriumchlorid"
};

// The typed formula (not empty); blanks are removed and a water of
// crystallisation after "*" is ignored.
IdentifierOutcome IdentifyFormula(const ElementTable& elements, std::string_view input);

}  // namespace rtx
