#pragma once
// The least-squares parabola the Cp transformation fits its samples with:
// the silent degree-2 polynomial fit of the numerics, on the transformation's
// own arrays (neither the measured values nor the plotter's coefficients).

#include "thermo/cp_transform.h"

namespace rtx {

QuadraticFit QuadraticCpFit();

}  // namespace rtx
