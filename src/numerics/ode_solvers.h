#pragma once
// The three solvers of an initial-value problem y' = f(X, Y) for the current
// function: classical Runge-Kutta with a fixed number of steps,
// Runge-Kutta-Fehlberg with step-size control, and the implicit trapezoidal
// rule with a Newton iteration for stiff equations. Each returns its solution
// points for the measured-value table and the box the command shows after.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "numerics/function_parser.h"
#include "numerics/numeric_message.h"

namespace rtx {

inline constexpr int kOdeMaxRows = 500;

inline constexpr const char* kRk4DialogTitle = "Runge-Kutta Verfahren 4. Ordnung";
inline constexpr const char* kRkfDialogTitle = "Runge-Kutta-Fehlberg Verfahren";
inline constexpr const char* kStiffDialogTitle = "Implizite Trapezmethode (incl. Newton) für steife DGL";
inline constexpr const char* kRungeKuttaTitle = "Runge-Kutta";
inline constexpr const char* kStiffTitle = "Steife DGL";
inline constexpr const char* kRk4IntervalsPreset = "64";
inline constexpr const char* kOdeTolerancePreset = "0.00001";
inline constexpr const char* kOdeInfoText = "x[i] , y(x[i])-Werte im Meßwertfenster";
inline constexpr const char* kOdeInfoTitle = "Info";

// The command's common start: the current function compiled into parser and
// checked to be a differential equation, or the box that refuses it.
std::optional<NumericMessage> PrepareOdeFunction(FunctionParser& parser, const std::string& functionText,
                                                 const std::string& functionName);

// b <= a, or a limit beyond the number range: "X-Grenzen sind falsch !"
// under the method's title.
std::optional<NumericMessage> CheckOdeBounds(double a, double b, const char* title);
// 500 or more intervals do not fit the table; fewer than one leave no step.
std::optional<NumericMessage> CheckRk4Intervals(int n);
std::optional<NumericMessage> CheckStepRange(double hmax, double hmin);
// The step control accepts a step only when its error estimate is within
// TOL: with none above 0 it would never accept one and never stop.
std::optional<NumericMessage> CheckTolerance(double tol);
// The initial value is the table's first Y: one beyond the number range
// (typed as 1e999) would stand there as INF.
std::optional<NumericMessage> CheckInitialValue(double y0);
std::optional<NumericMessage> CheckStiffIntervals(int n);

struct OdeSolution {
    std::vector<double> x;  // row 1 on: the start, then every solution point
    std::vector<double> y;
    bool tableFormats = false;  // hasY set, X shown with 4 and Y with 8 decimals (else Y is dropped)
    bool commonEnd = false;     // the table window comes to the top, or the Info box
    std::optional<NumericMessage> message;  // shown before the common end
};

// f(X, Y) with the parser's status as the one failure signal: a value the
// table cannot hold counts as a failed evaluation too.
class OdeEquation final {
public:
    explicit OdeEquation(FunctionParser& parser) : parser_(parser) {}
    double operator()(double x, double y) {
        const double value = parser_.EvaluateExpression(x, y);
        if (!std::isfinite(value)) failed_ = true;
        return value;
    }
    bool Failed() const { return failed_ || parser_.Status() != ParserStatus::None; }

private:
    FunctionParser& parser_;
    bool failed_ = false;
};

// One classical Runge-Kutta step from (x, y) with step h.
template <class F>
double RungeKutta4Step(F& f, double x, double y, double h) {
    const double k1 = h * f(x, y);
    const double k2 = h * f(x + h / 2.0, y + k1 / 2.0);
    const double k3 = h * f(x + h / 2.0, y + k2 / 2.0);
    const double k4 = h * f(x + h, y + k3);
    return y + (k1 + 2.0 * (k2 + k3) + k4) / 6.0;
}

// The checks above passed; parser holds the compiled equation.
OdeSolution SolveRungeKutta4(FunctionParser& parser, double a, double b, double y0, int n);
OdeSolution SolveRungeKuttaFehlberg(FunctionParser& parser, double a, double b, double hmax, double hmin,
                                    double y0, double tol);
OdeSolution SolveStiffTrapezoidal(FunctionParser& parser, double a, double b, double y0, double tol, int n,
                                  int maxIterations);

}  // namespace rtx
