#include "stoichiometry/mixing_cross.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/double_compare.h"

namespace rtx {
namespace {

struct MixingCase {
    const char* name;
    double c1, c2, wanted, amount;
    bool logical;
    double first, second;
};

TEST(MixingCross, SplitsTheWantedAmountOrRefusesIllogicalValues) {
    const MixingCase cases[] = {
        {"the classic cross", 10, 40, 20, 300, true, 200, 100},
        {"solutions the other way round", 40, 10, 20, 300, true, 100, 200},
        {"midway gives halves", 10, 30, 20, 100, true, 50, 50},
        {"first has the wanted concentration", 20, 40, 20, 300, true, 300, 0},
        {"second has the wanted concentration", 10, 20, 20, 300, true, 0, 300},
        {"both below", 10, 15, 20, 300, false, 0, 0},
        {"both above", 25, 40, 20, 300, false, 0, 0},
        {"both equal the wanted", 20, 20, 20, 300, false, 0, 0},
        {"no amount", 10, 40, 20, 0, false, 0, 0},
        {"negative amount", 10, 40, 20, -5, false, 0, 0},
        {"no wanted concentration", 10, 40, 0, 300, false, 0, 0},
        {"zero concentration", 0, 40, 20, 300, false, 0, 0},
        {"infinite concentration", HUGE_VAL, 10, 20, 300, false, 0, 0},
    };
    for (const MixingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MixingParts> parts = MixingCross(c.c1, c.c2, c.wanted, c.amount);
        ASSERT_EQ(parts.has_value(), c.logical);
        if (!parts) continue;
        EXPECT_DOUBLE_NEAR(parts->first, c.first);
        EXPECT_DOUBLE_NEAR(parts->second, c.second);
    }
}

TEST(MixingCross, ConcentrationsMustBePositive) {
    EXPECT_TRUE(MixingConcentrationsUsable(10, 40));
    EXPECT_FALSE(MixingConcentrationsUsable(-1, 40));
    EXPECT_FALSE(MixingConcentrationsUsable(10, 0));
}

}  // namespace
}  // namespace rtx
