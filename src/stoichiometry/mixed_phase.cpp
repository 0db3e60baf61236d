#include "stoichiometry/mixed_phase.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace rtx {

namespace {

constexpr double kPercent = 100.0f;
constexpr double kPerLitre = 1000.0f;
constexpr double kWhole = 1.0;

// One pass over the relations; it remembers whether it determined anything.
class Pass {
public:
    bool Changed() const { return changed_; }

    // target = value, when the target is undetermined and every value used is known.
    void Relation(double& target, std::initializer_list<double> uses, double value) {
        if (target != 0.0 || !AllKnown(uses)) return;
        // A zero or non-finite result determines nothing; counting it as a
        // change would repeat the pass forever.
        if (value == 0.0 || !std::isfinite(value)) return;
        target = value;
        changed_ = true;
    }

    // Differences are used only while no direct relation applied in this pass.
    void LastResort(double& target, std::initializer_list<double> uses, double value) {
        if (!changed_) Relation(target, uses, value);
    }

private:
    static bool AllKnown(std::initializer_list<double> uses) {
        return std::all_of(uses.begin(), uses.end(), [](double x) { return x != 0.0; });
    }
    bool changed_ = false;
};

// A relation written for substance 1 and directly after it for substance 2.
template <typename Relation>
void ForBoth(Mixture& mixture, Relation relation) {
    Substance& first = mixture.substances[0];
    Substance& second = mixture.substances[1];
    relation(first, second);
    relation(second, first);
}

void TotalMass(Pass& pass, Mixture& g) {
    const Substance& s1 = g.substances[0];
    const Substance& s2 = g.substances[1];
    pass.Relation(g.mg, {s1.m, s2.m}, s1.m + s2.m);
    pass.Relation(g.mg, {s1.m, s1.w}, s1.m / s1.w * kPercent);
    pass.Relation(g.mg, {s2.m, s2.w}, s2.m / s2.w * kPercent);
    pass.Relation(g.mg, {g.Vg, g.pg}, g.Vg * g.pg);
}

void TotalVolume(Pass& pass, Mixture& g) {
    const Substance& s1 = g.substances[0];
    const Substance& s2 = g.substances[1];
    pass.Relation(g.Vg, {s1.V, s2.V}, s1.V + s2.V);
    pass.Relation(g.Vg, {s1.V, s1.va}, s1.V / s1.va * kPercent);
    pass.Relation(g.Vg, {s2.V, s2.va}, s2.V / s2.va * kPercent);
    pass.Relation(g.Vg, {s1.m, s1.c, s1.M}, s1.m / (s1.c / kPerLitre * s1.M));
    pass.Relation(g.Vg, {s2.m, s2.c, s2.M}, s2.m / (s2.c / kPerLitre * s2.M));
    pass.Relation(g.Vg, {s1.n, s1.c}, s1.n / s1.c * kPerLitre);
    pass.Relation(g.Vg, {s2.n, s2.c}, s2.n / s2.c * kPerLitre);
    pass.Relation(g.Vg, {s1.V, s1.o}, s1.V / s1.o);
    pass.Relation(g.Vg, {s2.V, s2.o}, s2.V / s2.o);
    pass.Relation(g.Vg, {s1.m, s1.beta}, s1.m / s1.beta * kPerLitre);
    pass.Relation(g.Vg, {s2.m, s2.beta}, s2.m / s2.beta * kPerLitre);
    pass.Relation(g.Vg, {g.mg, g.pg}, g.mg / g.pg);
}

// The density of the mixture from the mole fractions, assuming the volumes add.
double DensityFromMoleFractions(const Substance& s1, const Substance& s2) {
    const double mass1 = s1.x / kPercent * s1.M;
    const double mass2 = s2.x / kPercent * s2.M;
    return (mass1 + mass2) / (mass1 / s1.p + mass2 / s2.p);
}

void TotalDensity(Pass& pass, Mixture& g) {
    const Substance& s1 = g.substances[0];
    const Substance& s2 = g.substances[1];
    pass.Relation(g.pg, {g.mg, g.Vg}, g.mg / g.Vg);
    pass.Relation(g.pg, {s1.va, s1.w, s1.p}, s1.va / s1.w * s1.p);
    pass.Relation(g.pg, {s2.va, s2.w, s2.p}, s2.va / s2.w * s2.p);
    pass.Relation(g.pg, {s1.x, s1.M, s1.p, s2.x, s2.M, s2.p}, DensityFromMoleFractions(s1, s2));
    pass.Relation(g.pg, {s1.beta, s1.w}, (s1.beta / kPerLitre) / (s1.w / kPercent));
    pass.Relation(g.pg, {s2.beta, s2.w}, (s2.beta / kPerLitre) / (s2.w / kPercent));
}

void TotalAmount(Pass& pass, Mixture& g) {
    const Substance& s1 = g.substances[0];
    const Substance& s2 = g.substances[1];
    pass.Relation(g.ng, {s1.n, s2.n}, s1.n + s2.n);
    pass.Relation(g.ng, {s1.n, s1.x}, s1.n / s1.x * kPercent);
    pass.Relation(g.ng, {s2.n, s2.x}, s2.n / s2.x * kPercent);
}

void MolarMasses(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.M, {s.m, s.n}, s.m / s.n); });
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.M, {s.beta, s.c}, s.beta / s.c); });
}

void Amounts(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.n, {s.m, s.M}, s.m / s.M);
        pass.LastResort(s.n, {g.ng, other.n}, g.ng - other.n);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.n, {s.x, g.ng}, s.x / kPercent * g.ng);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.n, {g.Vg, s.c}, g.Vg / kPerLitre * s.c);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.n, {s.c, s.V, s.o}, s.c * s.V / s.o / kPerLitre);
    });
}

void Masses(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.m, {s.M, s.n}, s.M * s.n);
        pass.LastResort(s.m, {g.mg, other.m}, g.mg - other.m);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.m, {s.w, g.mg}, s.w / kPercent * g.mg);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.m, {s.c, s.M, g.Vg}, s.c / kPerLitre * s.M * g.Vg);
    });
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.m, {s.V, s.p}, s.V * s.p); });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.m, {s.x, s.M, g.ng}, s.x / kPercent * s.M * g.ng);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.m, {g.Vg, s.beta}, g.Vg / kPerLitre * s.beta);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.m, {s.V, s.beta, s.o}, s.V * s.beta / s.o / kPerLitre);
    });
}

void Volumes(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.V, {s.m, s.p}, s.m / s.p);
        pass.LastResort(s.V, {g.Vg, other.V}, g.Vg - other.V);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.V, {s.va, g.Vg}, s.va / kPercent * g.Vg);
    });
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.V, {s.o, g.Vg}, s.o * g.Vg); });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.V, {s.n, s.o, s.c}, s.n * s.o / s.c * kPerLitre);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.V, {s.m, s.o, s.beta}, s.m * s.o / s.beta * kPerLitre);
    });
}

// The density of a substance. (beta_i / 1000) / (w_i / 100) is the density of
// the mixture, not of the substance, and is used only for p_g.
void Densities(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.p, {s.m, s.V}, s.m / s.V); });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.p, {s.beta, s.o}, s.beta / (s.o * kPerLitre));
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.p, {s.w, g.pg, s.va}, s.w * g.pg / s.va);
    });
}

void VolumeFractions(Pass& pass, Mixture& g) {
    ForBoth(g,
            [&](Substance& s, const Substance& other) { pass.Relation(s.o, {other.o}, kWhole - other.o); });
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.o, {s.V, g.Vg}, s.V / g.Vg); });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.o, {s.beta, s.p}, s.beta / (s.p * kPerLitre));
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.o, {s.c, s.V, s.n}, s.c * s.V / s.n / kPerLitre);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.o, {s.V, s.beta, s.m}, s.V * s.beta / s.m / kPerLitre);
    });
}

// The molarity from the mole fractions: n_i / V_g through the mean molar mass.
double MolarityFromMoleFractions(const Substance& s, const Mixture& g) {
    const Substance& s1 = g.substances[0];
    const Substance& s2 = g.substances[1];
    const double meanMolarMass = s1.x / kPercent * s1.M + s2.x / kPercent * s2.M;
    return s.x / kPercent * g.pg * kPerLitre / meanMolarMass;
}

void Molarities(Pass& pass, Mixture& g) {
    const Substance& s1 = g.substances[0];
    const Substance& s2 = g.substances[1];
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.c, {s.beta, s.M}, s.beta / s.M); });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.c, {s.x, g.pg, s1.x, s1.M, s2.x, s2.M}, MolarityFromMoleFractions(s, g));
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.c, {s.n, g.Vg}, s.n / g.Vg * kPerLitre);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.c, {s.w, g.pg, s.M}, s.w / kPercent * g.pg / s.M * kPerLitre);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.c, {s.va, s.p, s.M}, s.va / kPercent * s.p / s.M * kPerLitre);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.c, {s.n, s.o, s.V}, s.n * s.o / s.V * kPerLitre);
    });
}

void MoleFractions(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.x, {s.n, g.ng}, s.n / g.ng * kPercent);
        pass.LastResort(s.x, {other.x}, kPercent - other.x);
    });
}

// a x b as a share of a x b + c x d, in percent.
double ShareInPercent(double ab, double cd) { return kPercent * ab / (ab + cd); }

// The mass fraction of a substance. The volume shares are weighed by the
// densities: o_i M_i or va_i M_i would weigh them by the molar masses.
// (beta_i / 1000) / p_g x 100 is the beta_i relation written again and could
// never apply after it.
void MassFractions(Pass& pass, Mixture& g) {
    Substance& s1 = g.substances[0];
    Substance& s2 = g.substances[1];
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.w, {s.m, g.mg}, s.m / g.mg * kPercent);
        pass.LastResort(s.w, {other.w}, kPercent - other.w);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.w, {s.p, g.pg, s.va}, s.p / g.pg * s.va);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.w, {s.beta, g.pg}, s.beta / (g.pg * kPerLitre) * kPercent);
    });
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.w, {s.o, s.p, other.o, other.p}, ShareInPercent(s.o * s.p, other.o * other.p));
    });
    pass.Relation(s1.w, {s1.x, s1.M, s2.x, s2.M}, ShareInPercent(s1.x * s1.M, s2.x * s2.M));
    pass.Relation(s2.w, {s2.n, s2.M, s1.n, s1.M}, ShareInPercent(s2.n * s2.M, s1.n * s1.M));
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.w, {s.va, s.p, other.va, other.p}, ShareInPercent(s.va * s.p, other.va * other.p));
    });
}

void VolumePercents(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance& other) {
        pass.Relation(s.va, {s.V, g.Vg}, s.V / g.Vg * kPercent);
        pass.LastResort(s.va, {other.va}, kPercent - other.va);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.va, {s.w, g.pg, s.p}, s.w * g.pg / s.p);
    });
}

void MassConcentrations(Pass& pass, Mixture& g) {
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.beta, {s.m, g.Vg}, s.m / (g.Vg / kPerLitre));
    });
    ForBoth(g, [&](Substance& s, const Substance&) { pass.Relation(s.beta, {s.c, s.M}, s.c * s.M); });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.beta, {s.p, s.o}, s.p * s.o * kPerLitre);
    });
    ForBoth(g, [&](Substance& s, const Substance&) {
        pass.Relation(s.beta, {s.w, g.pg}, s.w / kPercent * kPerLitre * g.pg);
    });
}

void RunPass(Pass& pass, Mixture& mixture) {
    TotalMass(pass, mixture);
    TotalVolume(pass, mixture);
    TotalDensity(pass, mixture);
    TotalAmount(pass, mixture);
    MolarMasses(pass, mixture);
    Amounts(pass, mixture);
    Masses(pass, mixture);
    Volumes(pass, mixture);
    Densities(pass, mixture);
    VolumeFractions(pass, mixture);
    Molarities(pass, mixture);
    MoleFractions(pass, mixture);
    MassFractions(pass, mixture);
    VolumePercents(pass, mixture);
    MassConcentrations(pass, mixture);
}

}  // namespace

void SolveMixture(Mixture& mixture) {
    Pass pass;
    do {
        pass = Pass{};
        RunPass(pass, mixture);
    } while (pass.Changed());
}

}  // namespace rtx
