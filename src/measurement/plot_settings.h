#pragma once
// How the plotter draws: the graph type and its switches. All but
// functionYAuto are kept in the parameter file.

#include <cstdint>

namespace rtx {

inline constexpr int kGraphTypeCount = 14;
// The graph types the plotter draws in its own way; the others are fits.
inline constexpr int kLinesGraphType = 0;
inline constexpr int kFunctionGraphType = 7;
inline constexpr int kSplineGraphType = 8;
inline constexpr int kBarsGraphType = 13;

struct PlotSettings {
    std::uint8_t graphType = 1;  // 0..13, the list of the graph-type dialog
    bool showLabels = true;
    bool autoscaleX = true;
    bool autoscaleY = true;
    bool showGrid = true;
    bool zeroOrigin = false;
    bool showPoints = true;
    bool functionYAuto = false;  // in function mode the Y view follows the sampled function
};

}  // namespace rtx
