#pragma once
// The cation and the anion information: name and charges of a typed ion.

#include <optional>
#include <string_view>
#include <vector>

#include "periodic/pad_result.h"
#include "stoichiometry/element_table.h"

namespace rtx {

inline constexpr const char* kCationPrompt = "Kationen-Formeleingabe :";
inline constexpr const char* kAnionPrompt = "Anionen-Formeleingabe :";

// The messages to show in turn, and the lines for the workpad when the ion
// is known (nothing is written for an unknown one).
struct IonInformation {
    std::vector<PeriodicMessage> messages;
    std::optional<PadResult> result;
};

// The typed text, blanks are removed first.
IonInformation CationInformation(const ElementTable& elements, std::string_view input);
IonInformation AnionInformation(std::string_view input);

}  // namespace rtx
