#pragma once
// The element table as start-up leaves it, for the periodic table's tests.

#include "stoichiometry/element_table.h"

namespace rtx::testing {

inline const ElementTable& StartElements() {
    static const ElementTable elements = [] {
        ElementTable table;
        LoadElementSymbols(table);
        InitElementTable(table);
        return table;
    }();
    return elements;
}

}  // namespace rtx::testing
