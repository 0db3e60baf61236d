#include "numerics/f_distribution.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <limits>

namespace rtx {

namespace {

// Domain errors give NaN instead of exceptions.
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

}  // namespace

double FQuantile(double probability, double numeratorDegrees, double denominatorDegrees) {
    const bool inDomain =
        probability > 0.0 && probability < 1.0 && numeratorDegrees > 0.0 && denominatorDegrees > 0.0;
    if (!inDomain) return std::numeric_limits<double>::quiet_NaN();
    const boost::math::fisher_f_distribution<double, QuietPolicy> distribution(numeratorDegrees,
                                                                               denominatorDegrees);
    return boost::math::quantile(distribution, probability);
}

}  // namespace rtx
