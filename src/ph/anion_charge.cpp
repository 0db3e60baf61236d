#include "ph/anion_charge.h"

#include <cstdlib>

#include "periodic/ion_tables.h"

namespace rtx {

std::optional<int> AnionTableCharge(std::string_view formula) {
    const AnionEntry* anion = LookupAnion(formula);
    if (anion == nullptr) return std::nullopt;
    return std::abs(static_cast<int>(anion->charge));
}

}  // namespace rtx
