#include "numerics/ode_solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rtx {
namespace {

FunctionParser Compiled(std::string text) {
    FunctionParser parser;
    EXPECT_TRUE(parser.CompileExpression(text)) << text;
    return parser;
}

void ExpectSolved(const OdeSolution& solution) {
    EXPECT_TRUE(solution.tableFormats);
    EXPECT_TRUE(solution.commonEnd);
    EXPECT_FALSE(solution.message);
    EXPECT_EQ(solution.x.size(), solution.y.size());
}

TEST(OdeCommonStart, RefusesWhatIsNoDifferentialEquation) {
    struct Case {
        const char* text;
        const char* name;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"", "F", "Keine Funktion definiert !", "Fehler in Funktionseingabe"},
        {"Y", "", "Keine Funktion definiert !", "Fehler in Funktionseingabe"},
        {"Y+*2", "F", "Ihre Formelsyntax hat einen Fehler !", "Formel inkorrekt"},
        {"SIN(X)", "F", "Dies ist keine DGL !", "Formel inkorrekt"},
    };
    for (const Case& c : cases) {
        FunctionParser parser;
        const auto refusal = PrepareOdeFunction(parser, c.text, c.name);
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->text, c.message);
        EXPECT_EQ(refusal->title, c.title);
        EXPECT_EQ(refusal->icon, MessageIcon::Error);
    }
    FunctionParser parser;
    EXPECT_FALSE(PrepareOdeFunction(parser, "y-x^2+1", "F"));
    EXPECT_DOUBLE_EQ(parser.EvaluateExpression(1.0, 3.0), 3.0);
}

TEST(OdeInputChecks, RefuseBoundsIntervalsAndStepRanges) {
    EXPECT_EQ(CheckOdeBounds(1, 1, kRungeKuttaTitle)->text, "X-Grenzen sind falsch !");
    EXPECT_EQ(CheckOdeBounds(2, 1, kStiffTitle)->title, "Steife DGL");
    EXPECT_FALSE(CheckOdeBounds(0, 1, kRungeKuttaTitle));
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (auto [a, b] : {std::pair{-kInf, 1.0}, {0.0, kInf}, {std::nan(""), 1.0}})
        EXPECT_EQ(CheckOdeBounds(a, b, kRungeKuttaTitle)->text, "X-Grenzen sind falsch !") << a << " " << b;
    for (double y0 : {kInf, -kInf, std::nan("")}) {
        const auto refusal = CheckInitialValue(y0);
        ASSERT_TRUE(refusal) << y0;
        EXPECT_EQ(refusal->text, "Anfangswert außerhalb des Zahlenbereichs !");
        EXPECT_EQ(refusal->title, "Eingabe-Fehler");
    }
    EXPECT_FALSE(CheckInitialValue(-1e308));
    EXPECT_EQ(CheckRk4Intervals(500)->text, "Max. 500 Teilintervalle !");
    EXPECT_EQ(CheckRk4Intervals(500)->title, "Runge-Kutta");
    EXPECT_FALSE(CheckRk4Intervals(499));
    EXPECT_TRUE(CheckRk4Intervals(0));
    EXPECT_TRUE(CheckStiffIntervals(0));
    EXPECT_FALSE(CheckStiffIntervals(1));
    for (auto [hmax, hmin] : {std::pair{0.1, 0.2}, {0.0, 0.0}, {0.1, -0.1}, {-1.0, -2.0}}) {
        const auto refusal = CheckStepRange(hmax, hmin);
        ASSERT_TRUE(refusal) << hmax << " " << hmin;
        EXPECT_EQ(refusal->text, "hmin - hmax-Bereich (Murks)");
        EXPECT_EQ(refusal->title, "Eingabe-Fehler");
    }
    EXPECT_FALSE(CheckStepRange(0.25, 0.25));
    for (double tol : {0.0, -1e-3, std::nan("")}) {
        const auto refusal = CheckTolerance(tol);
        ASSERT_TRUE(refusal) << tol;
        EXPECT_EQ(refusal->text, "Fehlertoleranz muss größer 0 sein !");
        EXPECT_EQ(refusal->title, "Eingabe-Fehler");
    }
    EXPECT_FALSE(CheckTolerance(1e-12));
}

TEST(RungeKutta4, MatchesTheVectors) {
    FunctionParser parser = Compiled("Y");
    const OdeSolution four = SolveRungeKutta4(parser, 0, 1, 1, 4);
    ExpectSolved(four);
    const double expected[] = {1.0, 1.2840169270833333, 1.648699469036526, 2.1169580259162033,
                               2.718209939201323};
    ASSERT_EQ(four.y.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(four.y[i], expected[i]) << i;
        EXPECT_DOUBLE_EQ(four.x[i], 0.25 * static_cast<double>(i));
    }
    const OdeSolution many = SolveRungeKutta4(parser, 0, 1, 1, 64);
    ASSERT_EQ(many.y.size(), 65u);
    EXPECT_DOUBLE_EQ(many.y.back(), 2.718281827126323);
    EXPECT_DOUBLE_EQ(many.x.back(), 1.0);
    EXPECT_EQ(SolveRungeKutta4(parser, 0, 1, 1, 499).x.size(), 500u);
}

// Closed forms: y' = Y gives e^x, y' = -2XY gives e^(-x^2), y' = Y - X^2 + 1
// with y(0) = 0.5 gives (x + 1)^2 - 0.5 e^x. Halving the step divides the
// fourth-order error by about 16.
struct ClosedForm {
    const char* text;
    double y0;
    double (*exact)(double);
};
const ClosedForm kClosedForms[] = {
    {"Y", 1.0, [](double x) { return std::exp(x); }},
    {"-2*X*Y", 1.0, [](double x) { return std::exp(-x * x); }},
    {"Y-X^2+1", 0.5, [](double x) { return (x + 1) * (x + 1) - 0.5 * std::exp(x); }},
};

TEST(RungeKutta4, ConvergesWithFourthOrderOnClosedForms) {
    for (const ClosedForm& form : kClosedForms) {
        FunctionParser parser = Compiled(form.text);
        const double coarse = std::fabs(SolveRungeKutta4(parser, 0, 2, form.y0, 20).y.back() - form.exact(2));
        const double fine = std::fabs(SolveRungeKutta4(parser, 0, 2, form.y0, 40).y.back() - form.exact(2));
        EXPECT_LT(fine, 1e-5) << form.text;
        EXPECT_NEAR(coarse / fine, 16.0, 3.0) << form.text;
    }
}

TEST(RungeKuttaFehlberg, MatchesTheVectorAndTheClosedForms) {
    FunctionParser parser = Compiled("Y-X^2+1");
    const OdeSolution solution = SolveRungeKuttaFehlberg(parser, 0, 2, 0.25, 0.01, 0.5, 1e-5);
    ExpectSolved(solution);
    EXPECT_DOUBLE_EQ(solution.x.back(), 2.0);
    EXPECT_NEAR(solution.y.back(), 5.3054896, 5e-8);
    for (const ClosedForm& form : kClosedForms) {
        FunctionParser p = Compiled(form.text);
        const OdeSolution s = SolveRungeKuttaFehlberg(p, 0, 2, 0.25, 0.001, form.y0, 1e-7);
        ExpectSolved(s);
        EXPECT_DOUBLE_EQ(s.x.back(), 2.0) << form.text;
        for (std::size_t i = 0; i < s.x.size(); ++i)
            EXPECT_NEAR(s.y[i], form.exact(s.x[i]), 2e-6) << form.text << " at " << s.x[i];
    }
}

TEST(RungeKuttaFehlberg, ReachingTheEndComesBeforeTheMinimalStep) {
    FunctionParser parser = Compiled("Y-X^2+1");
    const OdeSolution solution = SolveRungeKuttaFehlberg(parser, 0, 2, 0.25, 0.1, 0.5, 1e-5);
    ExpectSolved(solution);
    EXPECT_DOUBLE_EQ(solution.x.back(), 2.0);
    // An interval shorter than hmax is not overstepped by the first step.
    const OdeSolution shorter = SolveRungeKuttaFehlberg(parser, 0, 0.1, 0.25, 0.01, 0.5, 1e-5);
    ExpectSolved(shorter);
    EXPECT_DOUBLE_EQ(shorter.x.back(), 0.1);
}

TEST(RungeKuttaFehlberg, StopsBelowTheMinimalStepAndAfter500Rows) {
    FunctionParser steep = Compiled("100*Y*Y+Y");
    const OdeSolution small = SolveRungeKuttaFehlberg(steep, 0, 1, 0.25, 0.01, 0.01, 1e-5);
    ASSERT_TRUE(small.message);
    EXPECT_EQ(small.message->text, "hmin wurde unterschritten, Abbruch");
    EXPECT_EQ(small.message->title, "Runge-Kutta");
    EXPECT_TRUE(small.tableFormats);
    EXPECT_GE(small.x.size(), 2u);
    EXPECT_FALSE(small.commonEnd);

    FunctionParser slow = Compiled("COS(X)+0*Y");
    const OdeSolution full = SolveRungeKuttaFehlberg(slow, 0, 100, 0.1, 0.1, 0, 1e-5);
    ASSERT_EQ(full.x.size(), 500u);
    ASSERT_TRUE(full.message);
    EXPECT_EQ(full.message->text, "Nach 500 Werten abgebrochen, Abbruch");
    EXPECT_EQ(full.message->icon, MessageIcon::None);
    EXPECT_TRUE(full.tableFormats);
    EXPECT_TRUE(full.commonEnd);
}

TEST(StiffTrapezoidal, MatchesTheVector) {
    FunctionParser parser = Compiled("5*EXP(5*X)*(Y-X)^2+1");
    const OdeSolution solution = SolveStiffTrapezoidal(parser, 0, 1, -1, 1e-6, 5, 10);
    ExpectSolved(solution);
    const double expected[] = {-1.0, -0.1414969, 0.2748614, 0.5539828, 0.7830720, 0.9937726};
    ASSERT_EQ(solution.y.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(solution.y[i], expected[i], 5e-8) << i;
    EXPECT_DOUBLE_EQ(solution.x.back(), 1.0);
}

// The trapezoidal rule is A-stable but not L-stable: with h*1000 = 100 the
// start error 1 - 0 is damped only by a factor of about -0.96 per step.
TEST(StiffTrapezoidal, OscillatesFromAFarStartAndFollowsCosFromANearOne) {
    FunctionParser parser = Compiled("-1000*(Y-COS(X))");
    const OdeSolution far = SolveStiffTrapezoidal(parser, 0, 1, 0, 1e-5, 10, 10);
    ExpectSolved(far);
    ASSERT_EQ(far.y.size(), 11u);
    EXPECT_NEAR(far.y[1], 1.955886, 1e-6);
    EXPECT_NEAR(far.y[2], 0.057159, 1e-6);
    EXPECT_NEAR(far.y[3], 1.842537, 1e-6);
    EXPECT_NEAR(far.y[10], -0.129140, 1e-6);
    const OdeSolution near = SolveStiffTrapezoidal(parser, 0, 1, 1, 1e-5, 10, 10);
    for (std::size_t i = 0; i < near.y.size(); ++i) EXPECT_NEAR(near.y[i], std::cos(near.x[i]), 9e-4) << i;
}

TEST(StiffTrapezoidal, ReportsNoConvergenceAndTheRowLimit) {
    FunctionParser parser = Compiled("5*EXP(5*X)*(Y-X)^2+1");
    const OdeSolution once = SolveStiffTrapezoidal(parser, 0, 1, -1, 1e-12, 5, 1);
    ASSERT_TRUE(once.message);
    EXPECT_EQ(once.message->text, "Keine Konvergenz erreicht !");
    EXPECT_EQ(once.message->title, "Abbruch");
    EXPECT_FALSE(once.commonEnd);
    EXPECT_EQ(once.x.size(), 1u);
    EXPECT_TRUE(once.tableFormats);

    FunctionParser linear = Compiled("-Y");
    const OdeSolution full = SolveStiffTrapezoidal(linear, 0, 1, 1, 1e-5, 600, 10);
    ASSERT_EQ(full.x.size(), 500u);
    ASSERT_TRUE(full.message);
    EXPECT_EQ(full.message->text, "500 Werte erreicht  !");
    EXPECT_TRUE(full.commonEnd);
    EXPECT_FALSE(SolveStiffTrapezoidal(linear, 0, 1, 1, 1e-5, 499, 10).message);
}

// A failing evaluation keeps the rows so far, shown like a solution, and says so.
TEST(OdeSolvers, KeepTheRowsOfAFailingEvaluation) {
    FunctionParser parser = Compiled("Y+LOG(1-X)");
    const OdeSolution solutions[] = {
        SolveRungeKutta4(parser, 0, 2, 1, 8),
        SolveRungeKuttaFehlberg(parser, 0, 2, 0.25, 0.25, 1, 0.5),
        SolveStiffTrapezoidal(parser, 0, 2, 1, 1e-5, 8, 10),
    };
    for (const OdeSolution& solution : solutions) {
        ASSERT_TRUE(solution.message);
        EXPECT_EQ(solution.message->text, "Funktionswert nicht erlaubt !");
        EXPECT_EQ(solution.message->title, "DGL-Fehler");
        EXPECT_TRUE(solution.tableFormats);
        EXPECT_FALSE(solution.commonEnd);
        EXPECT_GE(solution.x.size(), 2u);
        EXPECT_LT(solution.x.back(), 1.0);
        EXPECT_EQ(solution.x.size(), solution.y.size());
    }
    EXPECT_EQ(solutions[0].x.size(), 4u);  // rows at 0, 0.25, 0.5, 0.75
}

}  // namespace
}  // namespace rtx
