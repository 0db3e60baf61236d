#pragma once
// What the fuzz targets share: a check that stops the run on a broken
// guarantee, and the element table as the program starts with it.

#include <cstdlib>

#include "stoichiometry/element_table.h"

namespace fuzz {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline rtx::ElementTable StartElementTable() {
    rtx::ElementTable table;
    rtx::LoadElementSymbols(table);
    rtx::InitElementTable(table);
    return table;
}

}  // namespace fuzz
