#include "thermo/cp_transform.h"

#include <gtest/gtest.h>

#include "thermo/cp_fit.h"

namespace rtx {
namespace {

TEST(CpTransform, SamplesCoverTheRangeFromT1InSteps) {
    const FourTermCp cp{1.0, 2.0, 3.0, 4.0, 300.0, 800.0};
    const CpSamples samples = SampleFourTermCp(cp);
    ASSERT_EQ(samples.T.size(), 500u);
    EXPECT_DOUBLE_EQ(samples.T.front(), 300.0);
    EXPECT_DOUBLE_EQ(samples.T.back(), 300.0 + 499.0);
    EXPECT_DOUBLE_EQ(samples.Cp[0], 1.0 + 2e-3 * 300 + 3e5 / (300.0 * 300.0) + 4e-6 * 300.0 * 300.0);
}

TEST(CpTransform, RefusesSenselessRanges) {
    int calls = 0;
    const QuadraticFit counting = [&calls](std::span<const double>, std::span<const double>) {
        ++calls;
        return std::optional<std::array<double, 3>>{{1, 2, 3}};
    };
    for (const auto& [T1, T2] :
         {std::pair{0.0, 1000.0}, std::pair{-5.0, 10.0}, std::pair{500.0, 500.0}, std::pair{800.0, 300.0}}) {
        EXPECT_FALSE(SensibleRange({0, 0, 0, 0, T1, T2}));
        EXPECT_FALSE(TransformCpPolynomial({1, 0, 0, 0, T1, T2}, counting));
    }
    EXPECT_EQ(calls, 0);
}

TEST(CpTransform, ScalesTheParabolaToTheRecordsForm) {
    const QuadraticFit fixed = [](std::span<const double>, std::span<const double>) {
        return std::optional<std::array<double, 3>>{{27.5, 0.004321, 2.5e-7}};
    };
    const std::optional<RecordCoefficients> result = TransformCpPolynomial({}, fixed);
    ASSERT_TRUE(result);
    EXPECT_DOUBLE_EQ(result->a, 27.5);
    EXPECT_DOUBLE_EQ(result->b, 4.321);
    EXPECT_DOUBLE_EQ(result->c, 0.25);
    EXPECT_EQ(TransformMessage(*result), "27.50+4.32T+0.25T*T");
    const RecordCoefficients rounded = RoundedToTwoDecimals(*result);
    EXPECT_DOUBLE_EQ(rounded.b, 4.32);
    EXPECT_DOUBLE_EQ(rounded.c, 0.25);
}

TEST(CpTransform, AParabolaComesBackExactly) {
    // a + bT + dT^2 has no c/T^2 part: the fit must return it unchanged.
    const std::optional<RecordCoefficients> result =
        TransformCpPolynomial({29.96, 4.18, 0.0, 1.5, 298.0, 1000.0}, QuadraticCpFit());
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->a, 29.96, 1e-9);
    EXPECT_NEAR(result->b, 4.18, 1e-9);
    EXPECT_NEAR(result->c, 1.5, 1e-9);
}

TEST(CpTransform, FitsTheInverseSquareTermOverTheRange) {
    // O2 after a + bT + c/T^2: the parabola stays within 0.3 J/(K mol) of it.
    const FourTermCp oxygen{29.96, 4.18, -1.67, 0.0, 298.0, 1000.0};
    const std::optional<RecordCoefficients> result = TransformCpPolynomial(oxygen, QuadraticCpFit());
    ASSERT_TRUE(result);
    for (double T = 300.0; T <= 1000.0; T += 50.0) {
        const double parabola = result->a + result->b * 1e-3 * T + result->c * 1e-6 * T * T;
        EXPECT_NEAR(parabola, FourTermCpAt(oxygen, T), 0.3) << T;
    }
}

}  // namespace
}  // namespace rtx
