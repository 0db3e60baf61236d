// An independent check of the iterative pH commands: for every acid and every
// ampholyte of the shipped table, the complete proton balance with Kw is
// solved here by bisection on log h, written from the mass-action law alone,
// and the commands must agree with it to 0.001 pH.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ph/ph_calculations.h"
#include "ph/ph_table.h"
#include "ph/table_fixture.h"

namespace rtx {
namespace {

constexpr double kWater = 1e-14;

// Mean number of protons a molecule of the fully protonated acid has lost at
// [H+] = h, from the fractions of its species.
double ProtonsLost(const std::vector<double>& pk, double h) {
    double weight = 1.0;  // [A_k] / [H_n A] = K1 ... Kk / h^k
    double total = 1.0;
    double lost = 0.0;
    for (std::size_t k = 0; k < pk.size(); ++k) {
        weight *= std::pow(10.0, -pk[k]) / h;
        total += weight;
        lost += static_cast<double>(k + 1) * weight;
    }
    return lost / total;
}

// pH where h = Kw/h + c (protons lost - offset): offset 0 for an acid, 1 for
// an ampholyte (the neutral form is the singly deprotonated one).
double BalancePh(const std::vector<double>& pk, double c, double offset) {
    const auto excess = [&](double logH) {
        const double h = std::pow(10.0, logH);
        return h - kWater / h - c * (ProtonsLost(pk, h) - offset);
    };
    double low = -16;
    double high = 1;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (excess(middle) < 0 ? low : high) = middle;
    }
    return -(low + high) / 2;
}

std::vector<double> StepsOf(const PhEntry& entry, int count) {
    return std::vector<double>(entry.values.begin(), entry.values.begin() + count);
}

TEST(ChargeBalanceCheck, PolyproticCommandAgreesOnEveryTabulatedAcid) {
    const std::string path = PhTablePath(testing::ShippedProgramFolder());
    const std::vector<std::string> names = *PhTableNames(path, PhKind::Acid);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const PhEntry acid = LookupPhEntry(path, PhKind::Acid, name).entry;
        for (double c : {0.1, 0.01, 0.001}) {
            SCOPED_TRACE(name + " at " + std::to_string(c));
            const std::optional<double> ph = PolyproticAcidPh(acid, c);
            ASSERT_TRUE(ph.has_value());
            EXPECT_NEAR(*ph, BalancePh(StepsOf(acid, acid.StepCount()), c, 0), 0.001);
            if (acid.StepCount() == 1) {
                EXPECT_NEAR(*IterativeAcidPh(acid, c, 7), BalancePh({acid.P(1)}, c, 0), 0.001);
            }
        }
    }
}

TEST(ChargeBalanceCheck, AmpholyteCommandAgreesOnEveryTabulatedAmpholyte) {
    const std::string path = PhTablePath(testing::ShippedProgramFolder());
    const std::vector<std::string> names = *PhTableNames(path, PhKind::Ampholyte);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const PhEntry ampholyte = LookupPhEntry(path, PhKind::Ampholyte, name).entry;
        for (double c : {0.1, 0.01, 0.001}) {
            SCOPED_TRACE(name + " at " + std::to_string(c));
            const std::optional<double> ph = AmpholytePh(ampholyte, c);
            ASSERT_TRUE(ph.has_value());
            EXPECT_NEAR(*ph, BalancePh(StepsOf(ampholyte, 2), c, 1), 0.001);
        }
    }
}

}  // namespace
}  // namespace rtx
