#include "stoichiometry/solution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/double_compare.h"

namespace rtx {
namespace {

constexpr double kSulfuricAcid = 2 * 1.0079 + 32.06 + 4 * 15.9994;
constexpr double kCopperSulfate = 63.546 + 32.06 + 4 * 15.9994;
constexpr double kCopperSulfatePentahydrate = kCopperSulfate + 5 * (2 * 1.0079 + 15.9994);
constexpr double kSodiumChloride = 22.98977 + 35.453;

struct SolutionCase {
    const char* name;
    double result;
    double expected;
};

TEST(Solution, FormulasOfTheConversionMenu) {
    const SolutionCase cases[] = {
        {"96 % sulfuric acid of density 1.84", MolarityFromMassFraction(96.0, 1.84, kSulfuricAcid),
         1.84 * 10 * 96 / kSulfuricAcid},
        {"0.5 mol/l NaCl in 250 ml", MassFromMolarity(0.5, 250.0, kSodiumChloride), 0.125 * kSodiumChloride},
        {"a tenth of a mole in 500 ml", MolarityOfSolution(kSodiumChloride / 10, 500.0, kSodiumChloride),
         0.2},
        {"a tenth of a mole with 100 g water",
         MolalityOfSolution(kSodiumChloride / 10, kSodiumChloride / 10 + 100, kSodiumChloride), 1.0},
        {"primary standard for 1 l of 0.1 mol/l", PrimaryStandardMass(0.1, 1000.0, kSodiumChloride),
         kSodiumChloride / 10},
    };
    for (const SolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_NEAR(c.result, c.expected);
    }
}

TEST(Solution, MolalityOfPureSoluteFollowsTheArithmetic) {
    EXPECT_TRUE(std::isinf(MolalityOfSolution(10.0, 10.0, kSodiumChloride)));
}

TEST(Solution, HydrateToWeighInAndSolventMakeUpTheSolution) {
    const HydrateSolution result =
        HydrateSolutionMasses(100.0, 10.0, kCopperSulfatePentahydrate, kCopperSulfate);
    EXPECT_DOUBLE_NEAR(result.hydrateMass, 10.0 * kCopperSulfatePentahydrate / kCopperSulfate);
    EXPECT_DOUBLE_NEAR(result.solventMass, 100.0 - result.hydrateMass);
}

}  // namespace
}  // namespace rtx
