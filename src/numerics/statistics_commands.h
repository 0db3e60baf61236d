#pragma once
// The statistics commands of the function window: each chooses its series
// files, loads them into the measured-value table, asks for what the test
// needs, shows the result lines and empties the table again. A test that
// stops early with a message keeps the loaded series in the table.

#include "shell/state.h"

namespace rtx {

void QTestCommand(State& state, ui::Window* owner);
void OutlierTestCommand(State& state, ui::Window* owner);
void TTestCommand(State& state, ui::Window* owner);
void FTestCommand(State& state, ui::Window* owner);
void BartlettTestCommand(State& state, ui::Window* owner);
void AnalysisOfVarianceCommand(State& state, ui::Window* owner);
void CorrelationCommand(State& state, ui::Window* owner);
void DetectionLimitCommand(State& state, ui::Window* owner);

}  // namespace rtx
