#include "numerics/simpson_integration.h"

#include "text/text_routines.h"

namespace rtx {

namespace {

double Trapezoid(double x0, double y0, double x1, double y1) { return (x1 - x0) * (y0 + y1) / 2.0; }

// The quadratic through three points integrated from x0 to x2.
double SimpsonPair(const double* x, const double* y) {
    const double h0 = x[1] - x[0];
    const double h1 = x[2] - x[1];
    if (h0 == 0.0 || h1 == 0.0) return Trapezoid(x[0], y[0], x[1], y[1]) + Trapezoid(x[1], y[1], x[2], y[2]);
    const double width = h0 + h1;
    return width / 6.0 * ((2.0 - h1 / h0) * y[0] + width * width / (h0 * h1) * y[1] + (2.0 - h0 / h1) * y[2]);
}

}  // namespace

double SimpsonIntegral(XYSamples data) {
    const std::size_t n = data.size();
    if (n < 2) return 0.0;
    const std::size_t simpsonPoints = n % 2 == 1 ? n : n - 1;  // an even number of intervals
    double integral = 0.0;
    for (std::size_t i = 0; i + 2 < simpsonPoints; i += 2) integral += SimpsonPair(&data.x[i], &data.y[i]);
    if (simpsonPoints < n) {
        integral += Trapezoid(data.x[n - 2], data.y[n - 2], data.x[n - 1], data.y[n - 1]);
    }
    return integral;
}

std::vector<std::string> SimpsonLines(double integral) {
    return {"Zusammengesetzte Simpsonsche Regel", " ", "Integral = " + FormatNumberOrNotComputable(integral)};
}

}  // namespace rtx
