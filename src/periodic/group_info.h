#pragma once
// The group information: every element of one main or sub group, or the
// lanthanoids or actinoids, with atomic number and molar mass.

#include <cstdint>
#include <optional>

#include "periodic/pad_result.h"
#include "stoichiometry/element_table.h"

namespace rtx {

enum class GroupKind : std::uint8_t { None = 0, Main = 1, Sub = 2, Lanthanoids = 3, Actinoids = 4 };

inline constexpr const char* kGroupInfoCaption = "Gruppen-Info";
inline constexpr const char* kNoGroupMarked = "Keine Gruppe markiert !";

// The elements of group `number` (1..8) of the kind, in increasing atomic
// number: one per line for lanthanoids and actinoids, otherwise with a
// blank line between them. Nothing for GroupKind::None.
std::optional<PadResult> GroupInfo(const ElementTable& elements, int number, GroupKind kind);

// The group dialog's check boxes in the order 113 to 116: the first marked
// one decides the kind.
GroupKind FirstMarkedKind(bool main, bool sub, bool lanthanoids, bool actinoids);

}  // namespace rtx
