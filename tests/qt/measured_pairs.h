#pragma once
// Putting measured pairs into the table the way a commit of typed cells
// leaves it, so that the plotter has data and ranges to show.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "measurement/measurement_table.h"
#include "shell/state.h"

namespace rtx::test {

inline void PutMeasuredPairs(State& state, std::span<const double> x, std::span<const double> y) {
    MeasurementTable& table = state.measurement;
    const std::size_t pairs = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        table.x[i + 1] = x[i];
        table.y[i + 1] = y[i];
    }
    table.count = static_cast<std::int16_t>(pairs);
    table.hasY = true;
    RecomputeRanges(table, state.plotView);
}

}  // namespace rtx::test
