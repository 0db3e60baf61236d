// The plotter's full paint at 1920 × 1080 into Qt's raster painter
// offscreen, with 500 measured points: type 7 with a function over every
// pixel column, and beside it a bare QPainter::drawPolyline of as many
// points; type 0 (the lines through the points) as the measure for type 5
// (the degree-5 fit, fitted again after a data change before every paint)
// and type 8 (the spline through all points).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "measurement/plot_window.h"
#include "platform/qt/qt_painter.h"
#include "shell/state.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPoints = 500;

QGuiApplication& Application() {
    static int argc = 1;
    static char name[] = "plot_paint_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    return *application;
}

std::unique_ptr<rtx::State> PlotState(int graphType) {
    auto state = std::make_unique<rtx::State>();
    rtx::MeasurementTable& table = state->measurement;
    for (int row = 1; row <= kPoints; ++row) {
        const double x = -10.0 + 20.0 * (row - 1) / (kPoints - 1);
        table.x[static_cast<std::size_t>(row)] = x;
        table.y[static_cast<std::size_t>(row)] = std::sin(x) * std::exp(-x / 5) + std::log(std::fabs(x) + 1);
    }
    table.count = kPoints;
    table.hasY = true;
    state->plotSettings.graphType = static_cast<std::uint8_t>(graphType);
    state->numerics.currentFunctionText = "SIN(X)*EXP(-X/5)+LOG(ABS(X)+1)";
    return state;
}

// A table writer's change: one value moved a little and the fit's cache cleared.
void ChangeData(rtx::MeasurementTable& table, int round) {
    table.y[250] += (round % 2 == 0 ? 1e-3 : -1e-3);
    table.fitComputed = false;
}

void PaintGraphType(benchmark::State& bench, int graphType, bool changeData) {
    Application();
    const std::unique_ptr<rtx::State> state = PlotState(graphType);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    int round = 0;
    for (auto _ : bench) {
        if (changeData) ChangeData(state->measurement, round++);
        image.fill(Qt::white);
        QPainter qpainter(&image);
        ui::qt::QtPainter painter(qpainter);
        benchmark::DoNotOptimize(rtx::PaintPlot(*state, painter, {kWidth, kHeight}));
    }
}

void FullPlotPaint(benchmark::State& bench) { PaintGraphType(bench, 7, false); }
BENCHMARK(FullPlotPaint)->Unit(benchmark::kMillisecond);

void LinesPaint(benchmark::State& bench) { PaintGraphType(bench, 0, false); }
BENCHMARK(LinesPaint)->Unit(benchmark::kMillisecond);

void PolynomialDegree5PaintAfterDataChange(benchmark::State& bench) { PaintGraphType(bench, 5, true); }
BENCHMARK(PolynomialDegree5PaintAfterDataChange)->Unit(benchmark::kMillisecond);

void SplinePaint(benchmark::State& bench) { PaintGraphType(bench, 8, false); }
BENCHMARK(SplinePaint)->Unit(benchmark::kMillisecond);

void BarePolyline(benchmark::State& bench) {
    Application();
    QPolygon polygon;
    for (int i = 0; i < kPoints; ++i)
        polygon << QPoint(60 + i * (kWidth - 70) / kPoints, 100 + (i * 37) % 800);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::blue, 1));
        painter.drawPolyline(polygon);
    }
}
BENCHMARK(BarePolyline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
