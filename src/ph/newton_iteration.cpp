#include "ph/newton_iteration.h"

#include <cmath>
#include <limits>

namespace rtx {

NewtonRun RunNewton(const std::function<double(double)>& f, const std::function<double(double)>& derivative,
                    double start, int steps) {
    NewtonRun run{start, std::numeric_limits<double>::infinity()};
    for (int i = 0; i < steps; ++i) {
        const double slope = derivative(run.x);
        const double next = slope == 0.0 ? 0.0 : run.x - f(run.x) / slope;
        if (!std::isfinite(next) || next == 0.0) {
            run.lastStep = std::numeric_limits<double>::infinity();
            return run;
        }
        run.lastStep = std::fabs((next - run.x) / next);
        run.x = next;
    }
    return run;
}

bool Settled(const NewtonRun& run, double tolerance) {
    return std::isfinite(run.x) && run.x > 0.0 && run.lastStep < tolerance;
}

}  // namespace rtx
