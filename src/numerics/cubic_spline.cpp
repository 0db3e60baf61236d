#include "numerics/cubic_spline.h"

#include <algorithm>
#include <cmath>

namespace rtx {

bool StrictlyAscending(XYSamples data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!std::isfinite(data.x[i]) || (i > 0 && !(data.x[i] > data.x[i - 1]))) return false;
    }
    return true;
}

std::optional<CubicSpline> NaturalCubicSpline(XYSamples data) {
    const std::size_t n = data.size();
    if (n < 2 || !StrictlyAscending(data)) return std::nullopt;
    CubicSpline s;
    s.x.assign(data.x.begin(), data.x.begin() + static_cast<std::ptrdiff_t>(n));
    s.y.assign(data.y.begin(), data.y.begin() + static_cast<std::ptrdiff_t>(n));
    const auto& x = s.x;
    const auto& y = s.y;
    std::vector<double> h(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) h[i] = x[i + 1] - x[i];

    // The tridiagonal system for c (half the second derivative), solved
    // forwards (mu, z) and backwards; c_0 = c_(n-1) = 0 make it natural.
    std::vector<double> mu(n, 0.0);
    std::vector<double> z(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double alpha = 3.0 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
        const double l = 2.0 * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l;
        z[i] = (alpha - h[i - 1] * z[i - 1]) / l;
    }
    s.c.assign(n, 0.0);
    s.b.assign(n - 1, 0.0);
    s.d.assign(n - 1, 0.0);
    for (std::size_t j = n - 1; j-- > 0;) {
        if (j > 0) s.c[j] = z[j] - mu[j] * s.c[j + 1];
        s.b[j] = (y[j + 1] - y[j]) / h[j] - h[j] * (s.c[j + 1] + 2.0 * s.c[j]) / 3.0;
        s.d[j] = (s.c[j + 1] - s.c[j]) / (3.0 * h[j]);
    }
    return s;
}

std::optional<double> EvaluateSpline(const CubicSpline& spline, double x) {
    const auto& knots = spline.x;
    if (knots.empty() || !(x >= knots.front() && x <= knots.back())) return std::nullopt;
    // The interval with x_k <= x < x_(k+1); the last knot belongs to the last one.
    const auto after = std::upper_bound(knots.begin(), knots.end(), x);
    const auto k = static_cast<std::size_t>(
                       std::min(after - knots.begin(), static_cast<std::ptrdiff_t>(knots.size()) - 1)) -
                   1;
    const double dx = x - knots[k];
    const double value = spline.y[k] + dx * (spline.b[k] + dx * (spline.c[k] + dx * spline.d[k]));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace rtx
