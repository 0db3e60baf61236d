#pragma once
// The anion charges the ionic-strength commands split salts with: those of
// the periodic table's anion table.

#include <optional>
#include <string_view>

namespace rtx {

// The charge magnitude of the anion with exactly this formula (case counts),
// or nothing when the anion table does not hold it.
std::optional<int> AnionTableCharge(std::string_view formula);

}  // namespace rtx
