#include "numerics/f_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/double_compare.h"

namespace rtx {
namespace {

// With two degrees of freedom on one side the quantile has a closed form:
// F(p; 2, f) = (f/2)·((1 − p)^(−2/f) − 1) and F(p; f, 2) = 1 / F(1 − p; 2, f).
TEST(FQuantile, MatchesTheClosedForms) {
    struct Case {
        double probability;
        double numerator;
        double denominator;
        double f;
    };
    const Case cases[] = {
        {0.95, 1, 2, 18.5128205128205},  // where the earlier approximation gave 16.28
        {0.975, 2, 5, 8.433620739432781},
        {0.99, 4, 2, 99.24937185533057},
        {0.95, 2, 20, 3.4928284767356343},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numerator * 100 + c.denominator);
        EXPECT_NEAR(FQuantile(c.probability, c.numerator, c.denominator), c.f, 1e-9 * c.f);
    }
}

TEST(FQuantile, OutsideItsDomainIsNotANumber) {
    EXPECT_TRUE(std::isnan(FQuantile(0.0, 2, 2)));
    EXPECT_TRUE(std::isnan(FQuantile(1.0, 2, 2)));
    EXPECT_TRUE(std::isnan(FQuantile(0.95, 0, 2)));
    EXPECT_TRUE(std::isnan(FQuantile(0.95, 2, -1)));
}

}  // namespace
}  // namespace rtx
