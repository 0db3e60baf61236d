#include "numerics/student_t.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/double_compare.h"

namespace rtx {
namespace {

TEST(StudentTQuantile, MatchesTabulatedQuantiles) {
    struct Case {
        double probability;
        double degrees;
        double t;
    };
    const Case cases[] = {
        {0.975, 3, 3.182446305284263},
        {0.95, 1, 6.313751514675043},
        {0.995, 49, 2.679951974},
        {0.9, 30, 1.310415025},
        {0.5, 7, 0.0},
        {0.025, 3, -3.182446305284263},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_DOUBLE_NEAR(StudentTQuantile(c.probability, c.degrees), c.t);
    }
    EXPECT_DOUBLE_NEAR(StudentTwoSidedQuantile(0.95, 3), 3.182446305284263);
}

TEST(StudentTQuantile, OutsideItsDomainIsNotANumber) {
    EXPECT_TRUE(std::isnan(StudentTQuantile(0.0, 3)));
    EXPECT_TRUE(std::isnan(StudentTQuantile(1.0, 3)));
    EXPECT_TRUE(std::isnan(StudentTQuantile(0.9, 0)));
    EXPECT_TRUE(std::isnan(StudentTwoSidedQuantile(1.5, 3)));
}

}  // namespace
}  // namespace rtx
