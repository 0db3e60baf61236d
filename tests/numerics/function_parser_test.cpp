#include "numerics/function_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/double_compare.h"

namespace rtx {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct ValueCase {
    const char* name;
    const char* text;
    double x;
    double y;
    double expected;
};

TEST(FunctionParser, EvaluatesOperatorsWithTheirPrecedence) {
    const ValueCase cases[] = {
        {"simple sum", "X+5", 1.0, 0.0, 6.0},
        {"unary minus binds tighter than the power", "-X^2", 3.0, 0.0, 9.0},
        {"unary minus after the power", "2^-1", 0.0, 0.0, 0.5},
        {"unary minus on the right of a power chain", "2^-X^2", 1.0, 0.0, 0.25},
        {"parenthesised negative", "X-(-1)", 1.0, 0.0, 2.0},
        {"double negation", "--X", 2.0, 0.0, 2.0},
        {"binary minus before a power", "2-X^2", 3.0, 0.0, -7.0},
        {"unary minus after an operator", "2*-X", 3.0, 0.0, -6.0},
        {"minus after minus", "X--1", 1.0, 0.0, 2.0},
        {"products left to right", "10/4*2", 0.0, 0.0, 5.0},
        {"powers left to right", "2^3^2", 0.0, 0.0, 64.0},
        {"differences left to right", "8-2-1", 0.0, 0.0, 5.0},
        {"quotients left to right", "64/4/2", 0.0, 0.0, 8.0},
        {"product before sum", "1+2*3", 0.0, 0.0, 7.0},
        {"sum, product and difference", "1+2*3-4", 0.0, 0.0, 3.0},
        {"difference, product and sum", "1-2*3+4", 0.0, 0.0, -1.0},
        {"product, power and quotient", "2*3^2/4", 0.0, 0.0, 4.5},
        {"power before product", "2*3^2", 0.0, 0.0, 18.0},
        {"parentheses first", "(1+2)*3", 0.0, 0.0, 9.0},
        {"nested parentheses", "((2+3)*(4-1))/5", 0.0, 0.0, 3.0},
        {"variables", "X*Y-Y", 3.0, 4.0, 8.0},
        {"pi", "P", 0.0, 0.0, 3.141592653589793},
        {"pi in a product", "2*P", 0.0, 0.0, 6.283185307179586},
        {"blanks anywhere", "  1 +  2 *X ", 3.0, 0.0, 7.0},
        {"missing closing parenthesis at the end", "(X+1", 2.0, 0.0, 3.0},
        {"several missing at the end", "2*(3+(4", 0.0, 0.0, 14.0},
        {"function without closing parenthesis", "SIN(X", 0.5, 0.0, std::sin(0.5)},
        {"lower case", "sqr(x)+y", 3.0, 1.0, 10.0},
        {"blanks before the argument", "SQRT   (4)", 0.0, 0.0, 2.0},
        {"nested functions", "SIN(COS(X))", 0.3, 0.0, std::sin(std::cos(0.3))},
        {"function in a sum", "1+ABS(X)*2", -3.0, 0.0, 7.0},
        {"square as a power is exact", "X^2", 0.1, 0.0, 0.1 * 0.1},
        {"constant expression", "-(2^3)+P-P", 0.0, 0.0, -8.0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        ASSERT_TRUE(parser.CompileExpression(text));
        EXPECT_DOUBLE_NEAR(parser.EvaluateExpression(c.x, c.y), c.expected);
        EXPECT_EQ(parser.Status(), ParserStatus::None);
    }
}

TEST(FunctionParser, ReadsDecimalNumbers) {
    const ValueCase cases[] = {
        {"integer", "42", 0.0, 0.0, 42.0},
        {"leading zeros", "007", 0.0, 0.0, 7.0},
        {"fraction", "2.25", 0.0, 0.0, 2.25},
        {"point first", ".5", 0.0, 0.0, 0.5},
        {"point last", "5.", 0.0, 0.0, 5.0},
        {"small exponent", "1E-5", 0.0, 0.0, 1e-5},
        {"signed exponent", "1.5E+2", 0.0, 0.0, 150.0},
        {"exponent after a point", "2.E3", 0.0, 0.0, 2000.0},
        {"lower-case exponent", "2.5e1", 0.0, 0.0, 25.0},
        {"largest double", "1.7976931348623157E308", 0.0, 0.0, 1.7976931348623157e308},
        {"too small for a double is zero", "1E-400", 0.0, 0.0, 0.0},
        {"subnormal", "1E-310*1E300", 0.0, 0.0, 1e-310 * 1e300},
        {"many digits", "0.000000000000000000000000000000000012345E37", 0.0, 0.0, 123.45},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        ASSERT_TRUE(parser.CompileExpression(text));
        EXPECT_DOUBLE_NEAR(parser.EvaluateExpression(c.x, c.y), c.expected);
    }
}

TEST(FunctionParser, ComputesEveryKeyword) {
    const ValueCase cases[] = {
        {"ABS", "ABS(X)", -2.5, 0.0, 2.5},
        {"ACOS", "ACOS(X)", 0.5, 0.0, std::acos(0.5)},
        {"ACOS at the bound", "ACOS(X)", -1.0, 0.0, 3.141592653589793},
        {"ASIN", "ASIN(X)", 0.5, 0.0, std::asin(0.5)},
        {"ATAN", "ATAN(3)", 0.0, 0.0, 1.2490457723982544},
        {"ATAN beyond pi", "ATAN(4)", 0.0, 0.0, 1.3258176636680326},
        {"ATAN of a large value", "ATAN(1E10)", 0.0, 0.0, std::atan(1e10)},
        {"COSH before COS", "COSH(1)", 0.0, 0.0, std::cosh(1.0)},
        {"COS", "COS(1)", 0.0, 0.0, std::cos(1.0)},
        {"EXP", "EXP(1)", 0.0, 0.0, 2.718281828459045},
        {"LOG10 before LOG", "LOG10(1000)", 0.0, 0.0, 3.0},
        {"LOG", "LOG(X)", 10.0, 0.0, std::log(10.0)},
        {"REZ", "REZ(4)", 0.0, 0.0, 0.25},
        {"SINH before SIN", "SINH(1)", 0.0, 0.0, std::sinh(1.0)},
        {"SIN", "SIN(1)", 0.0, 0.0, std::sin(1.0)},
        {"SQRT before SQR", "SQRT(9)", 0.0, 0.0, 3.0},
        {"SQRT of zero", "SQRT(0)", 0.0, 0.0, 0.0},
        {"SQR", "SQR(9)", 0.0, 0.0, 81.0},
        {"TANH before TAN", "TANH(0.5)", 0.0, 0.0, std::tanh(0.5)},
        {"TAN", "TAN(0.5)", 0.0, 0.0, std::tan(0.5)},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        ASSERT_TRUE(parser.CompileExpression(text));
        EXPECT_DOUBLE_NEAR(parser.EvaluateExpression(c.x, c.y), c.expected);
        EXPECT_EQ(parser.Status(), ParserStatus::None);
    }
}

struct RejectCase {
    const char* name;
    std::string text;
    ParserStatus status;
};

TEST(FunctionParser, RejectsFaultyTexts) {
    const RejectCase cases[] = {
        {"keyword without parenthesis", "SIN X", ParserStatus::Syntax},
        {"keyword run into a letter", "SINX(1)", ParserStatus::Syntax},
        {"keyword run into a digit", "LOG1(X)", ParserStatus::Syntax},
        {"pi is one letter", "PI", ParserStatus::Syntax},
        {"number run into a letter", "2X", ParserStatus::Syntax},
        {"bare exponent letter", "1E", ParserStatus::Syntax},
        {"adjacent operands", "X Y", ParserStatus::Syntax},
        {"operand before a parenthesis", "2(X)", ParserStatus::Syntax},
        {"variable before a parenthesis", "X(1)", ParserStatus::Syntax},
        {"empty parentheses", "()", ParserStatus::Syntax},
        {"no unary plus", "+X", ParserStatus::MissingOperand},
        {"comma is no decimal point", "1,5", ParserStatus::Syntax},
        {"second decimal point", "1.5.3", ParserStatus::Syntax},
        {"lone point", ".", ParserStatus::Syntax},
        {"empty text", "", ParserStatus::Syntax},
        {"only blanks", "   ", ParserStatus::Syntax},
        {"operator at the end", "X+", ParserStatus::Syntax},
        {"operator where an operand is due", "X+*Y", ParserStatus::Syntax},
        {"lone minus", "-", ParserStatus::Syntax},
        {"minus without operand after an operator", "X*-", ParserStatus::MissingOperand},
        {"function without argument", "SIN()", ParserStatus::MissingOperand},
        {"function without argument in a product", "2*SIN()", ParserStatus::MissingOperand},
        {"function without argument at the end", "SIN(", ParserStatus::MissingOperand},
        {"empty parentheses as an operand", "1+()", ParserStatus::MissingOperand},
        {"unknown letter", "B", ParserStatus::Syntax},
        {"unknown character", "X#2", ParserStatus::Syntax},
        {"non-ASCII letter", "\xC3\xA4", ParserStatus::Syntax},
        {"number out of range", "1E400", ParserStatus::Mathematical},
        {"number out of range in an argument", "SIN(2*1E999)", ParserStatus::Mathematical},
        {"closing parenthesis without its opening one", "X)+1", ParserStatus::Syntax},
        {"lone closing parenthesis", ")", ParserStatus::Syntax},
        {"one closing parenthesis too many", "(X))", ParserStatus::Syntax},
        {"hexadecimal", "0X10", ParserStatus::Syntax},
        {"infinity", "INF", ParserStatus::Syntax},
        {"not a number", "NAN", ParserStatus::Syntax},
        {"text after an embedded end", std::string("X+\0Y", 4), ParserStatus::Syntax},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        EXPECT_FALSE(parser.CompileExpression(text));
        EXPECT_EQ(parser.Status(), c.status);
    }
}

struct ErrorCase {
    const char* name;
    const char* text;
    double x;
    double y;
};

TEST(FunctionParser, ReportsMathematicalErrorsWithZero) {
    const ErrorCase cases[] = {
        {"square root of a negative", "SQRT(X)", -1.0, 0.0},
        {"logarithm of zero", "LOG(0)", 0.0, 0.0},
        {"logarithm of a negative", "LOG(X)", -1.0, 0.0},
        {"decimal logarithm of zero", "LOG10(X)", 0.0, 0.0},
        {"reciprocal of zero", "REZ(0)", 0.0, 0.0},
        {"division by zero", "1/0", 0.0, 0.0},
        {"division by a variable zero", "1/X", 0.0, 0.0},
        {"arc cosine beyond 1", "ACOS(2)", 0.0, 0.0},
        {"arc sine beyond -1", "ASIN(X)", -1.5, 0.0},
        {"exponential overflow", "EXP(1000)", 0.0, 0.0},
        {"unary minus squares before the exponential", "EXP(-X^2)", 30.0, 0.0},
        {"hyperbolic overflow", "SINH(X)+COSH(X)", 1000.0, 0.0},
        {"overflow of a product", "X*1E300*1E300", 1.0, 0.0},
        {"infinity on the way to a finite result", "1/EXP(1000)", 0.0, 0.0},
        {"odd root of a negative", "(-8)^(1/3)", 0.0, 0.0},
        {"pole of the power", "0^-1", 0.0, 0.0},
        {"failing constant next to a variable", "X+0*LOG(0)", 1.0, 0.0},
        {"infinite X", "X", kInfinity, 0.0},
        {"X that is not a number", "ATAN(X)", kNan, 0.0},
        {"infinite Y", "1/Y", 0.0, -kInfinity},
        {"tangent of infinity", "TAN(X)", kInfinity, 0.0},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        ASSERT_TRUE(parser.CompileExpression(text));
        EXPECT_EQ(parser.EvaluateExpression(c.x, c.y), 0.0);
        EXPECT_EQ(parser.Status(), ParserStatus::Mathematical);
    }
}

TEST(FunctionParser, UnderflowIsNoError) {
    const ValueCase cases[] = {
        {"exponential of a large negative", "EXP(-X*X)", 30.0, 0.0, 0.0},
        {"quotient below the smallest double", "1E-300/1E300", 0.0, 0.0, 0.0},
        {"power towards zero", "X^-2000", 10.0, 0.0, 0.0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        ASSERT_TRUE(parser.CompileExpression(text));
        EXPECT_EQ(parser.EvaluateExpression(c.x, c.y), c.expected);
        EXPECT_EQ(parser.Status(), ParserStatus::None);
    }
}

TEST(FunctionParser, UpperCasesTheCallersTextInPlace) {
    FunctionParser parser;
    std::string text = "sin(x)+exp(y)";
    ASSERT_TRUE(parser.CompileExpression(text));
    EXPECT_EQ(text, "SIN(X)+EXP(Y)");

    std::string faulty = "sinx(1) \xC3\xA4";
    EXPECT_FALSE(parser.CompileExpression(faulty));
    EXPECT_EQ(faulty, "SINX(1) \xC3\xA4");
}

TEST(FunctionParser, StatusStaysUntilTheCallerClearsIt) {
    FunctionParser parser;
    std::string text = "1/X";
    ASSERT_TRUE(parser.CompileExpression(text));
    EXPECT_EQ(parser.EvaluateExpression(0.0, 0.0), 0.0);
    EXPECT_EQ(parser.Status(), ParserStatus::Mathematical);

    // A set status makes evaluation and compilation do nothing.
    EXPECT_EQ(parser.EvaluateExpression(4.0, 0.0), 0.0);
    EXPECT_EQ(parser.Status(), ParserStatus::Mathematical);
    std::string other = "X";
    EXPECT_FALSE(parser.CompileExpression(other));

    // The error does not outlive its evaluation.
    parser.ClearStatus();
    ASSERT_TRUE(parser.CompileExpression(text));
    EXPECT_EQ(parser.EvaluateExpression(0.0, 0.0), 0.0);
    parser.ClearStatus();
    EXPECT_EQ(parser.EvaluateExpression(4.0, 0.0), 0.25);
    EXPECT_EQ(parser.Status(), ParserStatus::None);
}

TEST(FunctionParser, FailedCompilationLeavesNothingToEvaluate) {
    FunctionParser parser;
    EXPECT_EQ(parser.EvaluateExpression(1.0, 1.0), 0.0);
    EXPECT_EQ(parser.Status(), ParserStatus::StackLimit);
    parser.ClearStatus();

    std::string good = "X";
    ASSERT_TRUE(parser.CompileExpression(good));
    std::string faulty = "X Y";
    EXPECT_FALSE(parser.CompileExpression(faulty));
    parser.ClearStatus();
    EXPECT_EQ(parser.EvaluateExpression(1.0, 2.0), 0.0);
    EXPECT_EQ(parser.Status(), ParserStatus::StackLimit);
    EXPECT_EQ(parser.Program().size, 0u);
}

struct LimitCase {
    const char* name;
    std::string text;
    bool compiles;
    ParserStatus status;
};

TEST(FunctionParser, KeepsToTheStackAndProgramLimits) {
    // "1+(" keeps a value, an operator and a marker: 12 of them and the
    // outermost marker leave room for the last operand, 13 do not.
    // 256 ones and 255 "+" take 5 and 1 words each; with the end word 1536.
    const LimitCase cases[] = {
        {"twelve pending levels", Repeat("1+(", 12) + "1", true, ParserStatus::None},
        {"thirteen pending levels", Repeat("1+(", 13) + "1", false, ParserStatus::StackLimit},
        {"38 unary minus", Repeat("-", 38) + "X", true, ParserStatus::None},
        {"39 unary minus", Repeat("-", 39) + "X", false, ParserStatus::StackLimit},
        {"38 nested functions", Repeat("ABS(", 38) + "X", true, ParserStatus::None},
        {"39 nested functions", Repeat("ABS(", 39) + "X", false, ParserStatus::StackLimit},
        {"program filled to its last word", Repeat("1+", 255) + "1", true, ParserStatus::None},
        {"program one term too long", Repeat("1+", 256) + "1", false, ParserStatus::ProgramFull},
        {"long text that stays small", Repeat(" ", 100000) + "X" + Repeat("+X", 700), true,
         ParserStatus::None},
        {"deep nesting far beyond the stack", Repeat("(", 100000), false, ParserStatus::StackLimit},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionParser parser;
        std::string text = c.text;
        EXPECT_EQ(parser.CompileExpression(text), c.compiles);
        EXPECT_EQ(parser.Status(), c.status);
    }
}

TEST(FunctionParser, LimitCasesThatCompileEvaluate) {
    FunctionParser parser;
    std::string levels = Repeat("1+(", 12) + "1";
    ASSERT_TRUE(parser.CompileExpression(levels));
    EXPECT_EQ(parser.EvaluateExpression(0.0, 0.0), 13.0);

    std::string full = Repeat("1+", 255) + "1";
    ASSERT_TRUE(parser.CompileExpression(full));
    EXPECT_EQ(parser.Program().size, kProgramWords);
    EXPECT_EQ(parser.EvaluateExpression(0.0, 0.0), 256.0);

    std::string minus = Repeat("-", 38) + "X";
    ASSERT_TRUE(parser.CompileExpression(minus));
    EXPECT_EQ(parser.EvaluateExpression(5.0, 0.0), 5.0);

    std::string sum = Repeat("X+", 700) + "X";
    ASSERT_TRUE(parser.CompileExpression(sum));
    EXPECT_EQ(parser.EvaluateExpression(0.5, 0.0), 350.5);
}

struct UsesYCase {
    const char* name;
    const char* text;
    bool usesY;
};

TEST(ExpressionUsesY, FindsTheLetterY) {
    const UsesYCase cases[] = {
        {"differential equation", "X*Y", true},
        {"lower case", "sin(y)", true},
        {"only X", "SIN(X)+P", false},
        {"empty", "", false},
    };
    for (const UsesYCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpressionUsesY(c.text), c.usesY);
    }
}

}  // namespace
}  // namespace rtx
