#include "measurement/plot_function.h"

namespace rtx {

std::optional<CurveFunction> FunctionCurve(FunctionParser& parser, std::string text) {
    if (text.empty()) return std::nullopt;
    parser.ClearStatus();
    if (!parser.CompileExpression(text)) {
        parser.ClearStatus();
        return std::nullopt;
    }
    return CurveFunction([&parser](double x) -> std::optional<double> {
        const double y = parser.EvaluateExpression(x, 0.0);
        if (parser.Status() != ParserStatus::None) {
            parser.ClearStatus();
            return std::nullopt;
        }
        return y;
    });
}

std::optional<AxisRange> FunctionYView(const CurveFunction& curve, AxisRange x, PlotArea area) {
    const std::optional<AxisRange> sampled = SampledRange(x, area, curve);
    if (!sampled) return std::nullopt;
    return UsableRange(*sampled);
}

}  // namespace rtx
