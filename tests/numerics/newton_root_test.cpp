#include "numerics/newton_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/double_compare.h"

namespace rtx {
namespace {

NewtonResult Newton(std::string text, double start, double eps) {
    FunctionParser parser;
    EXPECT_TRUE(parser.CompileExpression(text)) << text;
    return NewtonRootSearch(parser, start, eps);
}

// References (references/newton_romberg_references.py): the last iterate of this scheme, run in
// Python floats (the exact roots are sqrt 2 = 1.4142135623730951 and
// 2.0945514815423265).
TEST(NewtonRootSearch, ConvergesToTheReferenceRoots) {
    struct Case {
        const char* text;
        double start;
        double expected;
    };
    const Case cases[] = {
        {"X^2-2", 1, 1.4142135623746899},
        {"X^3-2*X-5", 2, 2.0945514816981996},
        {"X", 1, 0.0},  // a root at 0 by the absolute test
        {"X-1E-30", 1, 1e-30},
        {"X^2", 0, 0.0},  // started on a double root, where the slope is 0
        {"(X-2)^2", 2, 2.0},
    };
    for (const Case& c : cases) {
        const NewtonResult result = Newton(c.text, c.start, 1e-5);
        ASSERT_EQ(result.outcome, NewtonOutcome::Converged) << c.text;
        EXPECT_TRUE(::rtx::testing::NearlyEqual(result.root, c.expected, 1e-13)) << c.text;
    }
    const NumericMessage message = NewtonMessage(Newton("X^2-2", 1, 1e-5));
    EXPECT_EQ(message.text, "Nullstelle bei : 1.414213562");
    EXPECT_EQ(message.title, "Nullstellensuche (Newton)");
    EXPECT_EQ(message.icon, MessageIcon::None);
}

TEST(NewtonRootSearch, ReportsNoConvergenceZeroSlopesAndOverflow) {
    // A step onto x' = 0 is no convergence of its own: X^2+1 has no root.
    const NewtonResult noRoot = Newton("X^2+1", 1, 0.5);
    EXPECT_EQ(noRoot.outcome, NewtonOutcome::NotReached);
    EXPECT_EQ(NewtonMessage(noRoot).text, "Genauigkeit nicht erreicht !");
    EXPECT_EQ(NewtonMessage(noRoot).title, "Nullstellensuche");

    const NewtonResult flat = Newton("X^2+1", 0, 1e-5);  // slope 0 at the start
    EXPECT_EQ(flat.outcome, NewtonOutcome::NotReached);
    EXPECT_EQ(flat.iterations, 1);

    const NewtonResult cycling = Newton("X^2+1", 3, 1e-5);
    EXPECT_EQ(cycling.outcome, NewtonOutcome::NotReached);
    EXPECT_EQ(cycling.iterations, kNewtonMaxIterations);

    const NewtonResult overflow = Newton("LOG(X)", -1, 1e-5);
    EXPECT_EQ(overflow.outcome, NewtonOutcome::Overflow);
    const NumericMessage message = NewtonMessage(overflow);
    EXPECT_EQ(message.text, "Mathematischer Überlauf aufgetreten !");
    EXPECT_EQ(message.title, "Nullstellensuche");
    EXPECT_EQ(message.icon, MessageIcon::Error);

    // A start beyond the number range is no root, though Y*Y is 0 there.
    for (double start : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(Newton("Y*Y", start, 1e-5).outcome, NewtonOutcome::Overflow) << start;
}

TEST(NewtonRootSearch, TitlesTheDialogWithTheFunctionCut) {
    EXPECT_EQ(NewtonDialogTitle("X^2-2"), "f(x) = X^2-2");
    const std::string fifty(50, 'X');
    EXPECT_EQ(NewtonDialogTitle(fifty), "f(x) = " + fifty);
    EXPECT_EQ(NewtonDialogTitle(fifty + "+1"), "f(x) = " + fifty + " ...");
}

}  // namespace
}  // namespace rtx
