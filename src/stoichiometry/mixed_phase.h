#pragma once
// The mixed-phase solver: the composition of a mixture of two substances from
// whatever is known about it. A value of exactly 0 means "not determined".

#include <array>

namespace rtx {

// The quantities of one substance, named by their symbols; the units are those
// of the substance dialog.
struct Substance {
    double M = 0.0;     // molar mass, g/mol
    double n = 0.0;     // amount, mol
    double m = 0.0;     // mass, g
    double V = 0.0;     // volume, ml
    double p = 0.0;     // density, g/ml
    double o = 0.0;     // volume fraction, l/l
    double c = 0.0;     // molarity, mol/l
    double x = 0.0;     // mole fraction, %
    double w = 0.0;     // mass fraction, %
    double va = 0.0;    // volume percent, %
    double beta = 0.0;  // mass concentration, g/l
};

inline constexpr int kQuantityCount = 11;
// The quantities in the order of the substance dialog's fields (1 to 11).
inline constexpr std::array<double Substance::*, kQuantityCount> kQuantities = {
    &Substance::M, &Substance::n, &Substance::m, &Substance::V,  &Substance::p,    &Substance::o,
    &Substance::c, &Substance::x, &Substance::w, &Substance::va, &Substance::beta,
};

struct Mixture {
    double mg = 0.0;  // total mass, g
    double Vg = 0.0;  // total volume, ml
    double pg = 0.0;  // density of the mixture, g/ml
    double ng = 0.0;  // total amount, mol
    std::array<Substance, 2> substances{};
};

// Applies the solver's relations pass after pass until a pass determines
// nothing new. A relation fills only an undetermined value, only from
// determined ones, and only with a finite non-zero result, so the passes end.
void SolveMixture(Mixture& mixture);

}  // namespace rtx
