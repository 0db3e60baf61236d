#include "numerics/ode_solvers.h"

#include <cmath>

namespace rtx {
namespace {

constexpr const char* kEvaluationFailed = "Funktionswert nicht erlaubt !";
constexpr const char* kOdeErrorTitle = "DGL-Fehler";

NumericMessage Error(const char* text, const char* title) { return {text, title, MessageIcon::Error}; }

OdeSolution StartAt(double a, double y0) {
    OdeSolution solution;
    solution.x.push_back(a);
    solution.y.push_back(y0);
    return solution;
}

// The rows computed so far stay and are shown as a solution would be.
void EndOnFailedEvaluation(OdeSolution& solution) {
    solution.tableFormats = true;
    solution.commonEnd = false;
    solution.message = Error(kEvaluationFailed, kOdeErrorTitle);
}

void EndAsSolved(OdeSolution& solution) {
    solution.tableFormats = true;
    solution.commonEnd = true;
}

int RowCount(const OdeSolution& solution) { return static_cast<int>(solution.x.size()); }

}  // namespace

std::optional<NumericMessage> PrepareOdeFunction(FunctionParser& parser, const std::string& functionText,
                                                 const std::string& functionName) {
    if (functionText.empty() || functionName.empty())
        return Error("Keine Funktion definiert !", "Fehler in Funktionseingabe");
    parser.ClearStatus();
    std::string text = functionText;
    if (!parser.CompileExpression(text)) {
        parser.ClearStatus();
        return Error("Ihre Formelsyntax hat einen Fehler !", "Formel inkorrekt");
    }
    if (!ExpressionUsesY(functionText)) return Error("Dies ist keine DGL !", "Formel inkorrekt");
    return std::nullopt;
}

std::optional<NumericMessage> CheckOdeBounds(double a, double b, const char* title) {
    // A limit beyond the number range (typed as 1e999) would stand in the table as INF.
    if (!(b > a) || !std::isfinite(a) || !std::isfinite(b)) return Error("X-Grenzen sind falsch !", title);
    return std::nullopt;
}

std::optional<NumericMessage> CheckRk4Intervals(int n) {
    if (n >= kOdeMaxRows) return Error("Max. 500 Teilintervalle !", kRungeKuttaTitle);
    if (n < 1) return Error("Mindestens 1 Teilintervall !", kRungeKuttaTitle);
    return std::nullopt;
}

std::optional<NumericMessage> CheckStepRange(double hmax, double hmin) {
    if (!(hmax > 0.0 && hmin > 0.0 && hmax >= hmin))
        return Error("hmin - hmax-Bereich (Murks)", "Eingabe-Fehler");
    return std::nullopt;
}

std::optional<NumericMessage> CheckTolerance(double tol) {
    if (!(tol > 0.0)) return Error("Fehlertoleranz muss größer 0 sein !", "Eingabe-Fehler");
    return std::nullopt;
}

std::optional<NumericMessage> CheckInitialValue(double y0) {
    if (!std::isfinite(y0)) return Error("Anfangswert außerhalb des Zahlenbereichs !", "Eingabe-Fehler");
    return std::nullopt;
}

std::optional<NumericMessage> CheckStiffIntervals(int n) {
    if (n < 1) return Error("Mindestens 1 Teilintervall !", kStiffTitle);
    return std::nullopt;
}

OdeSolution SolveRungeKutta4(FunctionParser& parser, double a, double b, double y0, int n) {
    parser.ClearStatus();
    OdeEquation f(parser);
    OdeSolution solution = StartAt(a, y0);
    const double h = (b - a) / n;
    double y = y0;
    for (int i = 1; i <= n; ++i) {
        const double x = a + (i - 1) * h;
        y = RungeKutta4Step(f, x, y, h);
        if (f.Failed() || !std::isfinite(y)) {
            EndOnFailedEvaluation(solution);
            return solution;
        }
        solution.x.push_back(a + i * h);
        solution.y.push_back(y);
    }
    EndAsSolved(solution);
    return solution;
}

OdeSolution SolveRungeKuttaFehlberg(FunctionParser& parser, double a, double b, double hmax, double hmin,
                                    double y0, double tol) {
    parser.ClearStatus();
    OdeEquation f(parser);
    OdeSolution solution = StartAt(a, y0);
    double t = a;
    double w = y0;
    // The first step is kept within the interval like every later one.
    double h = hmax < b - a ? hmax : b - a;
    while (t < b && RowCount(solution) < kOdeMaxRows) {
        const double k1 = h * f(t, w);
        const double k2 = h * f(t + h / 4.0, w + k1 / 4.0);
        const double k3 = h * f(t + 3.0 * h / 8.0, w + (3.0 * k1 + 9.0 * k2) / 32.0);
        const double k4 = h * f(t + 12.0 * h / 13.0, w + (1932.0 * k1 - 7200.0 * k2 + 7296.0 * k3) / 2197.0);
        const double k5 =
            h * f(t + h, w + 439.0 * k1 / 216.0 - 8.0 * k2 + 3680.0 * k3 / 513.0 - 845.0 * k4 / 4104.0);
        const double k6 = h * f(t + h / 2.0, w - 8.0 * k1 / 27.0 + 2.0 * k2 - 3544.0 * k3 / 2565.0 +
                                                 1859.0 * k4 / 4104.0 - 11.0 * k5 / 40.0);
        if (f.Failed()) {
            EndOnFailedEvaluation(solution);
            return solution;
        }
        const double r = std::fabs(k1 / 360.0 - 128.0 * k3 / 4275.0 - 2197.0 * k4 / 75240.0 + k5 / 50.0 +
                                   2.0 * k6 / 55.0) /
                         h;
        const double delta = r > 1e-20 ? 0.84 * std::exp(0.25 * std::log(tol / r)) : 10.0;
        if (r <= tol) {
            t += h;
            w += 25.0 * k1 / 216.0 + 1408.0 * k3 / 2565.0 + 2197.0 * k4 / 4104.0 - k5 / 5.0;
            if (!std::isfinite(w)) {
                EndOnFailedEvaluation(solution);
                return solution;
            }
            solution.x.push_back(t);
            solution.y.push_back(w);
        }
        double next = delta <= 0.1 ? 0.1 * h : delta >= 4.0 ? 4.0 * h : delta * h;
        if (next > hmax) next = hmax;
        // The end of the interval counts before the minimal step: a last,
        // shortened step is no sign of failure.
        if (t >= b || std::fabs(b - t) < tol) break;
        if (next < hmin && next < b - t) {
            // The rows so far are shown with their Y values, which the
            // table would otherwise drop.
            solution.tableFormats = true;
            solution.message = Error("hmin wurde unterschritten, Abbruch", kRungeKuttaTitle);
            return solution;
        }
        h = t + next > b ? b - t : next;
    }
    if (t < b && RowCount(solution) >= kOdeMaxRows)
        solution.message =
            NumericMessage{"Nach 500 Werten abgebrochen, Abbruch", kRungeKuttaTitle, MessageIcon::None};
    EndAsSolved(solution);
    return solution;
}

OdeSolution SolveStiffTrapezoidal(FunctionParser& parser, double a, double b, double y0, double tol, int n,
                                  int maxIterations) {
    parser.ClearStatus();
    OdeEquation f(parser);
    OdeSolution solution = StartAt(a, y0);
    solution.tableFormats = true;
    const double h = (b - a) / n;
    double w = y0;
    for (int i = 1; i <= n; ++i) {
        if (RowCount(solution) >= kOdeMaxRows) {
            solution.message = Error("500 Werte erreicht  !", "Abbruch");
            break;
        }
        const double t = a + (i - 1) * h;
        const double k1 = w + (h / 2.0) * f(t, w);
        if (f.Failed()) {
            EndOnFailedEvaluation(solution);
            return solution;
        }
        double w0 = k1;
        for (int j = 1;; ++j) {
            const double value = f(t + h, w0);
            const double slope = (f(t + h, w0 + 1e-7) - f(t + h, w0 - 1e-7)) / 2e-7;
            w = w0 - (w0 - (h / 2.0) * value - k1) / (1.0 - (h / 2.0) * slope);
            if (f.Failed() || !std::isfinite(w)) {
                EndOnFailedEvaluation(solution);
                return solution;
            }
            if (std::fabs(w - w0) < tol) break;
            if (j + 1 > maxIterations) {
                solution.message = Error("Keine Konvergenz erreicht !", "Abbruch");
                return solution;
            }
            w0 = w;
        }
        solution.x.push_back(a + i * h);
        solution.y.push_back(w);
    }
    solution.commonEnd = true;
    return solution;
}

}  // namespace rtx
