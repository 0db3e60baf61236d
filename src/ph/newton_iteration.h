#pragma once
// A fixed number of Newton steps on one function, as the pH commands run
// them: no early stop, and the relative size of the last step tells whether
// the iteration has settled.

#include <functional>

namespace rtx {

struct NewtonRun {
    double x = 0.0;
    double lastStep = 0.0;  // |(x_new - x_old) / x_new| of the last step
};

// steps Newton steps x <- x - f(x)/f'(x) from start. A derivative of 0 (or a
// value that is not finite) ends the run with x kept and an infinite last
// step, so that every convergence test fails on it.
NewtonRun RunNewton(const std::function<double(double)>& f, const std::function<double(double)>& derivative,
                    double start, int steps);

// x > 0 (and finite) and the last step below the tolerance.
bool Settled(const NewtonRun& run, double tolerance);

}  // namespace rtx
