#pragma once
// The solution points of an initial-value problem as the new contents of
// the measured-value table.

#include "measurement/table_writer.h"
#include "numerics/ode_solvers.h"

namespace rtx {

TableContents OdeTableContents(const OdeSolution& solution);

}  // namespace rtx
