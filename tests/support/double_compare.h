#pragma once
// The one helper that compares doubles in tests; prints both values to 15 digits.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace rtx::testing {

inline ::testing::AssertionResult NearlyEqual(double actual, double expected, double tolerance = 1e-9) {
    const double scale = std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tolerance * scale) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << std::setprecision(15) << "actual " << actual << " differs from expected " << expected;
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace rtx::testing

#define EXPECT_DOUBLE_NEAR(actual, expected) EXPECT_TRUE(::rtx::testing::NearlyEqual((actual), (expected)))
