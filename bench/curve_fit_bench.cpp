// The computation behind the plotter's fitted curves on a full table of 500
// pairs: the degree-5 fit that the paint reruns after every data change, the
// spline that every paint of the spline type builds, and one sweep of 1024
// columns through each curve.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numerics/cubic_spline.h"
#include "numerics/polynomial_fit.h"

namespace {

struct FullTable {
    std::vector<double> x;
    std::vector<double> y;
    FullTable() {
        for (int i = 0; i < 500; ++i) {
            x.push_back(0.02 * i);
            y.push_back(std::sin(0.02 * i) + 0.001 * (i % 7));
        }
    }
    rtx::XYSamples Samples() const { return rtx::XYSamples{x, y}; }
};

void BM_PolynomialFitDegree5(benchmark::State& state) {
    const FullTable table;
    rtx::FitCoefficients fit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtx::FitPolynomial(table.Samples(), 5, fit));
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_PolynomialFitDegree5);

void BM_NaturalSpline(benchmark::State& state) {
    const FullTable table;
    for (auto _ : state) benchmark::DoNotOptimize(rtx::NaturalCubicSpline(table.Samples()));
}
BENCHMARK(BM_NaturalSpline);

void BM_SplineSweep(benchmark::State& state) {
    const FullTable table;
    const auto spline = rtx::NaturalCubicSpline(table.Samples());
    for (auto _ : state) {
        double sum = 0.0;
        for (int column = 0; column < 1024; ++column)
            sum += rtx::EvaluateSpline(*spline, column * 0.01).value_or(0.0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SplineSweep);

void BM_PolynomialSweep(benchmark::State& state) {
    const FullTable table;
    rtx::FitCoefficients fit;
    (void)rtx::FitPolynomial(table.Samples(), 5, fit);
    for (auto _ : state) {
        double sum = 0.0;
        for (int column = 0; column < 1024; ++column) sum += rtx::EvaluatePolynomial(fit, column * 0.01);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PolynomialSweep);

}  // namespace

BENCHMARK_MAIN();
