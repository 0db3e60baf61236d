#pragma once
// The texts of the element dialog and the element lines of the group
// information.

#include <string>

#include "stoichiometry/element_table.h"

namespace rtx {

// The value fields of the element dialog, each beginning with ": ".
struct ElementRecord {
    std::string name;               // 65436
    std::string symbol;             // 65435
    std::string atomicNumber;       // 65429
    std::string group;              // 65434
    std::string mass;               // 65427
    std::string meltingPoint;       // 65433
    std::string boilingPoint;       // 65432
    std::string density;            // 65428
    std::string electronegativity;  // 65431
};

// The symbol of slot z as it is written in texts: a one-letter symbol
// without its blank.
std::string WrittenSymbol(const ElementTable& elements, int z);

// The record of element z (1..105).
ElementRecord ElementRecordOf(const ElementTable& elements, int z);

// "Fe  : Eisen          OZ = 26  Molmasse = 55.8470".
std::string ElementLine(const ElementTable& elements, int z);

}  // namespace rtx
