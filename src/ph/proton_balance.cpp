#include "ph/proton_balance.h"

#include <cmath>
#include <cstddef>

#include "ph/ph_constants.h"

namespace rtx {

namespace {

// sum k alpha_k of an n-protic acid: the protons given off per molecule.
double ProtonsGivenOff(const std::vector<double>& beta, double h) {
    const std::size_t n = beta.size() - 1;
    double species = 0.0;
    double given = 0.0;
    for (std::size_t k = 0; k <= n; ++k) {
        const double term = beta[k] * std::pow(h, static_cast<double>(n - k));
        species += term;
        given += static_cast<double>(k) * term;
    }
    return given / species;
}

// [BH+] of a monovalent base of constant Kb at total cb.
double ProtonatedBase(double kb, double cb, double h) { return cb * kb * h / (kb * h + kKw); }

}  // namespace

std::optional<double> BisectBalance(const Balance& g) {
    double low = -16.0;
    double high = 1.0;
    const double atLow = g(std::pow(10.0, low));
    const double atHigh = g(std::pow(10.0, high));
    if (atLow == 0.0) return std::pow(10.0, low);
    if (atHigh == 0.0) return std::pow(10.0, high);
    if (!(atLow < 0.0 && atHigh > 0.0)) return std::nullopt;
    for (int i = 0; i < 200 && high - low > 1e-13; ++i) {
        const double middle = 0.5 * (low + high);
        const double value = g(std::pow(10.0, middle));
        if (std::isnan(value)) return std::nullopt;
        if (value < 0.0) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return std::pow(10.0, 0.5 * (low + high));
}

Balance OneStepAcidBalance(double ka, double c) {
    return [=](double h) { return h - kKw / h - c * ka / (h + ka); };
}

Balance PolyproticBalance(const std::vector<double>& beta, double c) {
    return [=](double h) { return h - kKw / h - c * ProtonsGivenOff(beta, h); };
}

Balance AmpholyteBalance(double k1, double k2, double c) {
    return [=](double h) {
        const double d = h * h + k1 * h + k1 * k2;
        return h + c * h * h / d - kKw / h - c * k1 * k2 / d;
    };
}

Balance SaltBalance(double ka, double kb, double c) {
    return [=](double h) { return h + ProtonatedBase(kb, c, h) - c * ka / (h + ka) - kKw / h; };
}

Balance AcidWithBaseBalance(const std::vector<double>& beta, double ca, double kb, double cb) {
    return [=](double h) { return h + ProtonatedBase(kb, cb, h) - kKw / h - ca * ProtonsGivenOff(beta, h); };
}

}  // namespace rtx
