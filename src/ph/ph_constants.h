#pragma once
// Constants and conversions every pH calculation shares.

#include <cmath>

namespace rtx {

inline constexpr double kKw = 1e-14;  // ionic product of water, pKw 14

// K = 10^(-pK).
inline double FromPk(double pk) { return std::exp(-std::log(10.0) * pk); }

// pH = -log10 [H+] (likewise pOH from [OH-]).
inline double PFromConcentration(double x) { return -std::log10(x); }

}  // namespace rtx
