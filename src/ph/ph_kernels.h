#pragma once
// The kernels of the pH calculations: the root of one weak step and the
// Newton iterations of the ampholyte, the salt of a weak acid and a weak
// base, the polyprotic acid and the polyprotic acid with a monovalent base.
// Each Newton kernel runs exactly the passes and steps it is known by; the
// commands fall back on bisection where they fail.

#include <optional>
#include <vector>

#include "ph/newton_iteration.h"

namespace rtx {

inline constexpr double kAcidBound = 1e-17;  // acids and two-step bases
inline constexpr double kBaseBound = 1e-18;  // the one-step base and the salt's base path

// [H+] (or [OH-]) from one weak step of constant K at concentration C.
double WeakRoot(double k, double c, double bound);

// pH of an ampholyte (quartic balance), or 0 when the passes fail.
double AmpholyteNewton(double pk1, double pk2, double pkx, double c);

// pH of the salt of a weak acid and a weak base, or 0 when the passes fail.
double SaltNewton(double pka, double pkb, double c);

// beta_0 = 1, beta_k = K1 ... Kk for the first n values of pk.
std::vector<double> CumulativeConstants(const double* pk, int n);

// 99 Newton steps on the charge balance of an n-protic acid (n = beta.size() - 1).
NewtonRun PolyproticNewton(const std::vector<double>& beta, double c, double start);

// The one-step acid's cubic balance, 29 steps from [H+] = start.
NewtonRun OneStepAcidNewton(double ka, double c, double start);

// 200 Newton steps on the balance of an n-protic acid (ca) with a monovalent
// base (kb, cb), in its polynomial form of degree n + 3.
NewtonRun AcidWithBaseNewton(const std::vector<double>& beta, double ca, double kb, double cb, double start);

}  // namespace rtx
