// The classical Runge-Kutta stepping core of the ODE solver over 100,000
// steps of y' = SIN(X)*EXP(-X/5)+Y, beside four compiled evaluations of the
// same expression per step at the points a step visits. The step overhead is
// a whole step minus its four evaluations; the goal is at most half of the
// evaluations' time. On a busy machine run with --benchmark_repetitions=12
// --benchmark_enable_random_interleaving=true and compare the fastest runs.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numerics/ode_solvers.h"

namespace {

constexpr int kSteps = 100000;
constexpr double kStart = 0.0;
constexpr double kEnd = 10.0;
constexpr double kStep = (kEnd - kStart) / kSteps;

rtx::FunctionParser& Parser() {
    static rtx::FunctionParser parser = [] {
        rtx::FunctionParser p;
        std::string text = "SIN(X)*EXP(-X/5)+Y";
        if (!p.CompileExpression(text)) std::abort();
        return p;
    }();
    return parser;
}

// The solution at every step, so the evaluations see the values a step sees.
const std::vector<double>& Solution() {
    static const std::vector<double> values = [] {
        std::vector<double> y(kSteps + 1);
        rtx::OdeEquation f(Parser());
        y[0] = 1.0;
        for (int i = 1; i <= kSteps; ++i)
            y[static_cast<std::size_t>(i)] =
                rtx::RungeKutta4Step(f, kStart + (i - 1) * kStep, y[static_cast<std::size_t>(i - 1)], kStep);
        return y;
    }();
    return values;
}

// As the solver steps: x from the start, the failure test after each step.
void BM_Rk4Steps(benchmark::State& state) {
    rtx::FunctionParser& parser = Parser();
    for (auto _ : state) {
        rtx::OdeEquation f(parser);
        double y = 1.0;
        for (int i = 1; i <= kSteps; ++i) {
            y = rtx::RungeKutta4Step(f, kStart + (i - 1) * kStep, y, kStep);
            if (f.Failed()) break;
        }
        benchmark::DoNotOptimize(y);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_FourEvaluationsPerStep(benchmark::State& state) {
    rtx::FunctionParser& parser = Parser();
    const std::vector<double>& y = Solution();
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kSteps; ++i) {
            const double x = kStart + i * kStep;
            const double yi = y[static_cast<std::size_t>(i)];
            sum += parser.EvaluateExpression(x, yi);
            sum += parser.EvaluateExpression(x + kStep / 2.0, yi + 1e-9 * sum);
            sum += parser.EvaluateExpression(x + kStep / 2.0, yi - 1e-9 * sum);
            sum += parser.EvaluateExpression(x + kStep, yi + 2e-9 * sum);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

BENCHMARK(BM_Rk4Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourEvaluationsPerStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
