#pragma once
// The natural cubic spline (second derivative 0 at both ends) through all
// measured values, in double precision, for the plotter's spline curve.

#include <optional>
#include <vector>

#include "numerics/fit_data.h"

namespace rtx {

inline constexpr const char* kSplineErrorTitle = "Spline-Fehler";
inline constexpr const char* kSplineTooFewPairs = "Splinefunktion braucht mind. 4 Wertepaare";
inline constexpr const char* kSplineUnsorted = "X-Werte bitte sortieren lassen !";
inline constexpr int kSplineMinPairs = 4;

// On [x_k, x_(k+1)]: y = y_k + b_k dx + c_k dx^2 + d_k dx^3 with dx = x - x_k.
struct CubicSpline {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> b;
    std::vector<double> c;
    std::vector<double> d;
};

// True when every X is finite and greater than the one before.
bool StrictlyAscending(XYSamples data);

// The spline through all pairs; nothing for fewer than 2 pairs or X values
// that are not strictly ascending (the plotter then says kSplineUnsorted).
std::optional<CubicSpline> NaturalCubicSpline(XYSamples data);

// The spline's value at x, nothing outside [first X, last X].
std::optional<double> EvaluateSpline(const CubicSpline& spline, double x);

}  // namespace rtx
