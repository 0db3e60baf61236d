#include "numerics/statistical_tables.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

namespace rtx {
namespace {

// Every entry of the typed table is the chi-square quantile to three decimals.
TEST(ChiSquareCriticalValue, IsTheRoundedQuantile) {
    const BartlettConfidence levels[] = {BartlettConfidence::P900, BartlettConfidence::P950,
                                         BartlettConfidence::P975, BartlettConfidence::P990,
                                         BartlettConfidence::P999};
    for (BartlettConfidence level : levels) {
        for (int degrees = 1; degrees <= kMaxChiSquareDegrees; ++degrees) {
            SCOPED_TRACE(static_cast<int>(level) * 100 + degrees);
            const boost::math::chi_squared_distribution<double> distribution(degrees);
            const double quantile = boost::math::quantile(distribution, static_cast<int>(level) / 1000.0);
            EXPECT_NEAR(ChiSquareCriticalValue(level, degrees), std::round(quantile * 1000) / 1000, 1e-12);
        }
    }
}

TEST(QTestCriticalValue, ReadsTheTableByLevelAndCount) {
    EXPECT_EQ(QTestCriticalValue(Confidence::P90, 3), 0.89);
    EXPECT_EQ(QTestCriticalValue(Confidence::P90, 10), 0.37);
    EXPECT_EQ(QTestCriticalValue(Confidence::P95, 6), 0.56);
    EXPECT_EQ(QTestCriticalValue(Confidence::P99, 3), 0.99);
    EXPECT_EQ(QTestCriticalValue(Confidence::P99, 10), 0.53);
}

}  // namespace
}  // namespace rtx
