#pragma once
// The balancing atoms the analysis adds to or removes from a sequence: a run
// of element letters, each followed by an optional count ("H2O").

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "biochem/residue_tables.h"

namespace rtx {

// Atom totals per element in the order C, H, N, O and S or P.
using ElementTotals = std::array<std::int64_t, kBioElements>;

inline constexpr std::size_t kBalancingAtomsChars = 77;  // per field of the dialog
inline constexpr const char* kBalancingWarningTitle = "Ausgleichsatom-Warnung !";

enum class BalancingStatus { Ok, NotAllowed, CountTooLarge };

struct BalancingAtoms {
    BalancingStatus status = BalancingStatus::Ok;
    ElementTotals atoms{};
};

// Only the kind's five capital letters are elements; no count means 1, a
// count above 999999 is refused.
BalancingAtoms ParseBalancingAtoms(std::string_view text, SequenceKind kind);

// The warning text of a refused field.
std::string BalancingWarningText(SequenceKind kind, BalancingStatus status);

}  // namespace rtx
