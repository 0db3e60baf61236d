#pragma once
// The measured-value table that the numeric side shares. Only what the main
// window consults so far: how many pairs exist, whether they have Y values,
// and whether the plotter draws the current function instead.

namespace rtx {

struct MeasurementTable {
    int count = 0;
    bool hasY = false;
    bool functionPlotMode = false;
};

inline void ResetMeasurementTable(MeasurementTable& table) { table = MeasurementTable{}; }

}  // namespace rtx
