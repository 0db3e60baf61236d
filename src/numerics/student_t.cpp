#include "numerics/student_t.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

namespace rtx {

namespace {

// Domain errors give NaN instead of exceptions.
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

}  // namespace

double StudentTQuantile(double probability, double degreesOfFreedom) {
    const bool inDomain = probability > 0.0 && probability < 1.0 && degreesOfFreedom > 0.0;
    if (!inDomain) return std::numeric_limits<double>::quiet_NaN();
    const boost::math::students_t_distribution<double, QuietPolicy> distribution(degreesOfFreedom);
    return boost::math::quantile(distribution, probability);
}

double StudentTwoSidedQuantile(double confidence, double degreesOfFreedom) {
    return StudentTQuantile((1.0 + confidence) / 2.0, degreesOfFreedom);
}

}  // namespace rtx
