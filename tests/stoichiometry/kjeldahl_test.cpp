#include "stoichiometry/kjeldahl.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"

namespace rtx {
namespace {

TEST(KjeldahlTest, NitrogenFromAcidNotTitratedBack) {
    const struct {
        const char* name;
        KjeldahlInput input;
        double percent;
        std::string line;
    } cases[] = {
        {"two millimoles in 500 mg",
         {500, 0.1, 50, 0.1, 30},
         20 * 0.1 * 14.0067 / 500 * 100,
         "Ergebnis = 5.60268 %"},
        {"no acid left over", {1000, 0.5, 10, 0.5, 10}, 0.0, "Ergebnis = 0.00000 %"},
        {"more base than acid", {100, 0.1, 10, 0.1, 20}, -14.0067, "Ergebnis = -14.00670 %"},
    };
    for (const auto& c : cases) {
        const double percent = KjeldahlNitrogenPercent(c.input);
        EXPECT_DOUBLE_NEAR(percent, c.percent) << c.name;
        EXPECT_EQ(KjeldahlResultLine(percent), c.line) << c.name;
    }
}

}  // namespace
}  // namespace rtx
