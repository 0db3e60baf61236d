#pragma once
// The charge balances behind the Newton kernels, written as
// g(h) = (positive charges) - (negative charges) over [H+] = h. Each g rises
// strictly with h, so it has at most one root; bisection on log h finds it
// wherever a Newton iteration misses it.

#include <functional>
#include <optional>
#include <vector>

namespace rtx {

using Balance = std::function<double(double)>;

// The root h of g in [1e-16, 10] mol/l, bisected on log10 h; nothing when
// g does not change its sign there.
std::optional<double> BisectBalance(const Balance& g);

// One weak acid: h - Kw/h - C Ka/(h + Ka).
Balance OneStepAcidBalance(double ka, double c);

// An n-protic acid with beta_0 = 1, beta_k = K1 ... Kk: h - Kw/h - C sum k alpha_k.
Balance PolyproticBalance(const std::vector<double>& beta, double c);

// An ampholyte HA of total concentration C: h + [H2A+] - Kw/h - [A-].
Balance AmpholyteBalance(double k1, double k2, double c);

// The salt BH+ A- of a weak acid (Ka) and a weak base (Kb), each ion at C.
Balance SaltBalance(double ka, double kb, double c);

// An n-protic acid (ca) with a monovalent base (kb, cb).
Balance AcidWithBaseBalance(const std::vector<double>& beta, double ca, double kb, double cb);

}  // namespace rtx
