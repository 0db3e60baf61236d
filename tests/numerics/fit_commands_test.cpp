// The function window's fit commands and the plotter: which graph type a
// menu fit leaves behind, and whether the plotter's cached fit still
// belongs to that type (it must never draw another fit's coefficients).

#include "numerics/fit_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"

namespace rtx {
namespace {

class FitRun final {
public:
    explicit FitRun(const std::vector<std::pair<double, double>>& pairs)
        : backend_(ui::script::ReadScript(""), transcript_) {
        ui::InstallBackend(&backend_);
        MeasurementTable& table = state.measurement;
        for (const auto& [x, y] : pairs) {
            ++table.count;
            table.x[static_cast<std::size_t>(table.count)] = x;
            table.y[static_cast<std::size_t>(table.count)] = y;
        }
        table.hasY = true;
    }
    ~FitRun() { ui::InstallBackend(nullptr); }
    void OpenPlotter() {
        state.tableHooks.repaintPlotter = [this] { ++plotterPaints; };
    }
    bool Shows(const std::string& text) const { return transcript_.str().find(text) != std::string::npos; }

    State state;
    int plotterPaints = 0;

private:
    std::ostringstream transcript_;
    ui::script::ScriptBackend backend_;
};

const std::vector<std::pair<double, double>> kLine = {{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}};
const std::vector<std::pair<double, double>> kSameX = {{2, 1}, {2, 2}, {2, 3}};
const std::vector<std::pair<double, double>> kZeroY = {{1, 0}, {2, 1}, {3, 2}};
const std::vector<std::pair<double, double>> kSeven = {{0, 1.1},  {1, 1.9}, {2, 5.2}, {3, 9.8},
                                                       {4, 17.1}, {5, 26},  {6, 36.9}};

using Command = std::function<void(State&)>;

struct CacheCase {
    const char* name;
    const std::vector<std::pair<double, double>>* pairs;
    Command command;
    bool plotterOpen;
    int graphTypeBefore;
    int graphTypeAfter;
    bool fitComputedAfter;  // from a cached fit (true) of the type before
    bool fitValidAfter;     // from a valid fit (true) before
    int plotterPaints;
};

void Line(State& state) { LineFitCommand(state, nullptr); }
void Degree(State& state, int degree) { PolynomialFitCommand(state, nullptr, degree); }
void Model(State& state, FitModel model) { ModelFitCommand(state, nullptr, model); }

TEST(FitCommands, TheMenuFitSetsTheOpenPlottersTypeAndItsCacheFollows) {
    const CacheCase cases[] = {
        {"line, plotter open", &kLine, Line, true, 1, 6, true, true, 1},
        {"line, plotter closed: its other type fits anew", &kLine, Line, false, 9, 9, false, true, 0},
        {"degree 5 sets its type while closed", &kSeven, [](State& s) { Degree(s, 5); }, false, 1, 5, true,
         true, 0},
        {"degree 3, open", &kSeven, [](State& s) { Degree(s, 3); }, true, 6, 3, true, true, 1},
        {"rational, open", &kLine, [](State& s) { Model(s, FitModel::Rational); }, true, 1, 12, true, true,
         1},
        {"power law, open", &kLine, [](State& s) { Model(s, FitModel::Power); }, true, 1, 10, true, true, 1},
        {"refused line keeps the type, which fits anew", &kSameX, Line, true, 9, 9, false, false, 0},
        {"refused line of the plotter's own type stays refused", &kSameX, Line, true, 6, 6, true, false, 0},
        {"refused polynomial clears fitValid", &kSameX, [](State& s) { Degree(s, 2); }, true, 2, 2, true,
         false, 0},
        {"a sign refusal changes nothing", &kZeroY, [](State& s) { Model(s, FitModel::Exponential); }, true,
         9, 9, true, true, 0},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        FitRun run(*c.pairs);
        if (c.plotterOpen) run.OpenPlotter();
        run.state.plotSettings.graphType = static_cast<std::uint8_t>(c.graphTypeBefore);
        run.state.measurement.fitComputed = true;
        run.state.measurement.fitValid = true;
        c.command(run.state);
        EXPECT_EQ(run.state.plotSettings.graphType, c.graphTypeAfter);
        EXPECT_EQ(run.state.measurement.fitComputed, c.fitComputedAfter);
        EXPECT_EQ(run.state.measurement.fitValid, c.fitValidAfter);
        EXPECT_EQ(run.plotterPaints, c.plotterPaints);
    }
}

TEST(FitCommands, TheLineKeepsItsFiguresAndCoefficients) {
    FitRun run(kLine);
    run.state.numerics.fit.a[2] = 7.0;
    LineFitCommand(run.state, nullptr);
    const FitCoefficients& fit = run.state.numerics.fit;
    EXPECT_NEAR(fit.a[0], 1.94, 1e-13);
    EXPECT_NEAR(fit.a[1], 0.15, 1e-13);
    EXPECT_EQ(fit.a[2], 7.0);  // the line leaves the higher coefficients alone
    EXPECT_NEAR(run.state.dialogs.firstValue, 2.02484567313166e-01, 1e-13);
    EXPECT_NEAR(run.state.dialogs.secondValue, 9.97828329754861e-01, 1e-13);
    EXPECT_EQ(run.state.workpad.lines[0], "Lineare Regession");
}

TEST(FitCommands, EqualYLeaveTheUndefinedCorrelationOutOfTheSharedValue) {
    FitRun run({{1, 5}, {2, 5}, {3, 5}});
    run.state.dialogs.secondValue = 0.5;
    LineFitCommand(run.state, nullptr);
    EXPECT_EQ(run.state.dialogs.firstValue, 0.0);
    EXPECT_EQ(run.state.dialogs.secondValue, 0.5);
    EXPECT_TRUE(run.Shows("nicht definiert"));
}

TEST(FitCommands, SimpsonTouchesNeitherTheFitNorThePlotter) {
    FitRun run(kLine);
    run.OpenPlotter();
    run.state.plotSettings.graphType = 3;
    run.state.measurement.fitComputed = true;
    SimpsonIntegrationCommand(run.state, nullptr);
    EXPECT_EQ(run.state.workpad.lines[4].rfind("Integral = ", 0), 0u);
    EXPECT_EQ(run.state.plotSettings.graphType, 3);
    EXPECT_TRUE(run.state.measurement.fitComputed);
    EXPECT_EQ(run.plotterPaints, 0);
}

}  // namespace
}  // namespace rtx
