#pragma once
// The function window's commands over the measured values: the regression
// line, the polynomials, the four models and the Simpson integral. A fit
// writes its result into the workpad and, on success, sets the plotter's
// graph type to the fit's curve.

#include "numerics/fit_data.h"
#include "shell/state.h"

namespace rtx {

void LineFitCommand(State& state, ui::Window* owner);
void PolynomialFitCommand(State& state, ui::Window* owner, int degree);  // degree 2..5
void ModelFitCommand(State& state, ui::Window* owner, FitModel model);
void SimpsonIntegrationCommand(State& state, ui::Window* owner);

}  // namespace rtx
