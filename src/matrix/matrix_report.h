#pragma once
// The store as script mode's "show matrix" prints it.

#include <string>
#include <vector>

#include "matrix/matrix_store.h"

namespace rtx {

// "rows R columns C format F", then for each shown row "ROW a_1 ... a_m | b"
// (m the shown columns of A), then "B ROW ..." for the rows of B's extent.
// Numbers in their shortest form that reads back exactly.
std::vector<std::string> MatrixReport(const MatrixStore& store);

}  // namespace rtx
