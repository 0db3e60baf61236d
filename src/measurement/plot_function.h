#pragma once
// The current function as the plotter draws it: compiled once per drawing,
// evaluated at each column with Y = 0, an evaluation error a gap.

#include <optional>
#include <string>

#include "measurement/plot_curve.h"
#include "numerics/function_parser.h"

namespace rtx {

// Nothing when the text is empty or does not compile (the parser's status is
// then clear again). The curve refers to the parser, which must outlive it.
std::optional<CurveFunction> FunctionCurve(FunctionParser& parser, std::string text);

// The Y view that follows the function over the X view, made usable (a
// constant function is widened); nothing when no sample has a finite value.
std::optional<AxisRange> FunctionYView(const CurveFunction& curve, AxisRange x, PlotArea area);

}  // namespace rtx
