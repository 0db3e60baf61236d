// Random well-formed expressions: their compiled values agree with a tree
// evaluator written here, and the fast form agrees bit for bit with the word
// interpreter.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numerics/function_parser.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

struct Literal {
    const char* text;
    double value;
};

constexpr std::array kLiterals = {
    Literal{"0", 0.0},    Literal{"1", 1.0},   Literal{"2", 2.0},       Literal{"3", 3.0},
    Literal{"0.5", 0.5},  Literal{"2.5", 2.5}, Literal{"10", 10.0},     Literal{".25", 0.25},
    Literal{"1E1", 10.0}, Literal{"3.", 3.0},  Literal{"1.5E-1", 0.15}, Literal{"7", 7.0},
};

constexpr std::array kFunctionNames = {"ACOS", "ASIN", "ATAN", "COSH", "COS", "EXP",  "LOG10", "LOG",
                                       "REZ",  "SINH", "SIN",  "SQRT", "SQR", "TANH", "TAN",   "ABS"};

enum class Kind { Number, X, Y, Pi, Negate, Function, Binary };

struct Node {
    Kind kind = Kind::Number;
    int literal = 0;   // Number
    int function = 0;  // Function: index into kFunctionNames
    char op = '+';     // Binary
    int left = -1;     // Negate, Function, Binary
    int right = -1;    // Binary
};

struct Point {
    double x;
    double y;
};

// The usual reading of an expression, evaluated on its tree; no value when a
// domain rule is broken or a value is not finite.
class Reference final {
public:
    explicit Reference(const std::vector<Node>& nodes) : nodes_(nodes) {}

    std::optional<double> Value(int index, Point at) const {
        const Node& node = nodes_[index];
        switch (node.kind) {
            case Kind::Number:
                return kLiterals[node.literal].value;
            case Kind::X:
                return Finite(at.x);
            case Kind::Y:
                return Finite(at.y);
            case Kind::Pi:
                return 3.141592653589793;
            case Kind::Negate: {
                const auto a = Value(node.left, at);
                return a ? std::optional<double>(-*a) : std::nullopt;
            }
            case Kind::Function: {
                const auto a = Value(node.left, at);
                return a ? Function(node.function, *a) : std::nullopt;
            }
            case Kind::Binary: {
                const auto a = Value(node.left, at);
                const auto b = Value(node.right, at);
                return a && b ? Binary(node.op, *a, *b) : std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    static std::optional<double> Finite(double v) {
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    }

    static std::optional<double> Function(int function, double a) {
        switch (function) {
            case 0:
                return a >= -1 && a <= 1 ? Finite(std::acos(a)) : std::nullopt;
            case 1:
                return a >= -1 && a <= 1 ? Finite(std::asin(a)) : std::nullopt;
            case 2:
                return Finite(std::atan(a));
            case 3:
                return Finite(std::cosh(a));
            case 4:
                return Finite(std::cos(a));
            case 5:
                return Finite(std::exp(a));
            case 6:
                return a > 0 ? Finite(std::log10(a)) : std::nullopt;
            case 7:
                return a > 0 ? Finite(std::log(a)) : std::nullopt;
            case 8:
                return a != 0 ? Finite(1.0 / a) : std::nullopt;
            case 9:
                return Finite(std::sinh(a));
            case 10:
                return Finite(std::sin(a));
            case 11:
                return a >= 0 ? Finite(std::sqrt(a)) : std::nullopt;
            case 12:
                return Finite(a * a);
            case 13:
                return Finite(std::tanh(a));
            case 14:
                return Finite(std::tan(a));
            default:
                return Finite(std::fabs(a));
        }
    }

    static std::optional<double> Binary(char op, double a, double b) {
        switch (op) {
            case '+':
                return Finite(a + b);
            case '-':
                return Finite(a - b);
            case '*':
                return Finite(a * b);
            case '/':
                return b != 0 ? Finite(a / b) : std::nullopt;
            default:
                return Finite(std::pow(a, b));
        }
    }

    const std::vector<Node>& nodes_;
};

// Builds random trees. Conditioned trees keep every value moderate and every
// operand away from a pole or domain bound at the sample points, so the
// rounding of either evaluation cannot decide the outcome.
class Generator final {
public:
    Generator(std::uint32_t seed, std::vector<Point> points, bool conditioned)
        : random_(seed), points_(std::move(points)), conditioned_(conditioned) {}

    int Tree(int depth) {
        if (depth == 0 || Chance(0.25)) return Leaf();
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int mark = static_cast<int>(nodes_.size());
            const int candidate = Composite(depth);
            if (!conditioned_ || Acceptable(candidate)) return candidate;
            nodes_.resize(mark);
        }
        return Leaf();
    }

    const std::vector<Node>& Nodes() const { return nodes_; }
    std::mt19937& Random() { return random_; }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    int Add(const Node& node) {
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }

    int Leaf() {
        switch (Pick(5)) {
            case 0:
                return Add(Node{Kind::X});
            case 1:
                return Add(Node{Kind::Y});
            case 2:
                return Add(Node{Kind::Pi});
            default:
                return Add(Node{Kind::Number, Pick(static_cast<int>(kLiterals.size()))});
        }
    }

    int Composite(int depth) {
        const int choice = Pick(10);
        if (choice == 0) {
            const int child = Tree(depth - 1);
            return Add(Node{Kind::Negate, 0, 0, '+', child});
        }
        if (choice <= 3) {
            const int child = Tree(depth - 1);
            return Add(Node{Kind::Function, 0, Pick(static_cast<int>(kFunctionNames.size())), '+', child});
        }
        const char op = "+-*/^"[Pick(5)];
        const int left = Tree(depth - 1);
        const int right = Tree(depth - 1);
        return Add(Node{Kind::Binary, 0, 0, op, left, right});
    }

    bool Acceptable(int index) const {
        const Reference reference(nodes_);
        const Node& node = nodes_[index];
        for (const Point& at : points_) {
            const auto value = reference.Value(index, at);
            if (!value || std::fabs(*value) > 1e4) return false;
            const double a = *reference.Value(node.left < 0 ? index : node.left, at);
            const double b = node.right < 0 ? 0.0 : *reference.Value(node.right, at);
            if (!OperandsAcceptable(node, a, b)) return false;
        }
        return true;
    }

    static bool OperandsAcceptable(const Node& node, double a, double b) {
        if (node.kind == Kind::Binary && node.op == '/') return std::fabs(b) >= 0.1;
        if (node.kind == Kind::Binary && node.op == '^') {
            const bool wholeExponent = b == std::floor(b);
            return std::fabs(b) <= 4 && (a >= 0.1 || (wholeExponent && (b >= 0 || std::fabs(a) >= 0.1)));
        }
        if (node.kind != Kind::Function) return true;
        switch (node.function) {
            case 0:
            case 1:
                return std::fabs(a) <= 0.95;
            case 3:
            case 5:
            case 9:
                return std::fabs(a) <= 8;
            case 6:
            case 7:
            case 11:
                return a >= 0.1;
            case 8:
                return std::fabs(a) >= 0.1;
            case 14:
                return std::fabs(std::cos(a)) >= 0.1;
            default:
                return true;
        }
    }

    std::mt19937 random_;
    std::vector<Point> points_;
    bool conditioned_;
    std::vector<Node> nodes_;
};

int Precedence(const Node& node) {
    if (node.kind != Kind::Binary) return 4;
    if (node.op == '+' || node.op == '-') return 1;
    if (node.op == '*' || node.op == '/') return 2;
    return 3;
}

// Prints with the fewest parentheses the usual rules need (unary minus binds
// tightest, all binary operators associate to the left), with random blanks,
// lower case and surplus parentheses.
class Printer final {
public:
    Printer(const std::vector<Node>& nodes, std::mt19937& random) : nodes_(nodes), random_(random) {}

    std::string Text(int index) {
        std::string text = Blank() + Expression(index) + Blank();
        if (Chance(0.1) && text.back() == ')') text.pop_back();  // a missing ")" at the end is accepted
        return text;
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    std::string Blank() { return Chance(0.2) ? " " : ""; }
    std::string Letters(std::string letters) {
        if (Chance(0.3)) {
            for (char& c : letters) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return letters;
    }

    std::string Expression(int index) {
        std::string text = Bare(index);
        return Chance(0.08) ? Parenthesised(text) : text;
    }

    std::string Bare(int index) {
        const Node& node = nodes_[index];
        switch (node.kind) {
            case Kind::Number:
                return kLiterals[node.literal].text;
            case Kind::X:
                return Letters("X");
            case Kind::Y:
                return Letters("Y");
            case Kind::Pi:
                return Letters("P");
            case Kind::Negate:
                return Blank() + '-' + Blank() + Operand(node.left, 4);
            case Kind::Function:
                return Letters(kFunctionNames[node.function]) + Blank() +
                       Parenthesised(Expression(node.left));
            case Kind::Binary: {
                const int precedence = Precedence(node);
                return Operand(node.left, precedence) + Blank() + node.op + Blank() +
                       Operand(node.right, precedence + 1);
            }
        }
        return "";
    }

    // An operand that binds less than needed is put into parentheses.
    std::string Operand(int index, int needed) {
        const std::string text = Expression(index);
        return Precedence(nodes_[index]) < needed ? Parenthesised(text) : text;
    }

    static std::string Parenthesised(const std::string& text) {
        std::string result = "(";
        result += text;
        result += ')';
        return result;
    }

    const std::vector<Node>& nodes_;
    std::mt19937& random_;
};

TEST(FunctionParserProperty, AgreesWithATreeEvaluator) {
    std::mt19937 random(20240517);
    std::uniform_real_distribution<double> coordinate(-2.0, 2.0);
    for (int expression = 0; expression < 3000; ++expression) {
        std::vector<Point> points;
        for (int i = 0; i < 3; ++i) points.push_back({coordinate(random), coordinate(random)});
        Generator generator(static_cast<std::uint32_t>(random()), points, true);
        const int root = generator.Tree(5);
        std::string text = Printer(generator.Nodes(), generator.Random()).Text(root);
        SCOPED_TRACE(text);
        FunctionParser parser;
        ASSERT_TRUE(parser.CompileExpression(text)) << static_cast<int>(parser.Status());
        const Reference reference(generator.Nodes());
        for (const Point& at : points) {
            const std::optional<double> expected = reference.Value(root, at);
            ASSERT_TRUE(expected.has_value());
            EXPECT_TRUE(rtx::testing::NearlyEqual(parser.EvaluateExpression(at.x, at.y), *expected, 1e-8))
                << "X = " << at.x << ", Y = " << at.y;
            EXPECT_EQ(parser.Status(), ParserStatus::None);
        }
    }
}

TEST(FunctionParserProperty, FastFormComputesTheBitsOfTheWords) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<Point> points = {
        {0.0, 0.0},    {-0.0, 1.0},     {1.0, -1.0},       {-2.0, 0.5},      {3.0, 2.0},
        {30.0, -30.0}, {1e308, -1e308}, {1e-320, -1e-320}, {kInfinity, 0.0}, {std::nan(""), 1.0},
    };
    std::mt19937 random(77);
    for (int expression = 0; expression < 3000; ++expression) {
        Generator generator(static_cast<std::uint32_t>(random()), {}, false);
        const int root = generator.Tree(6);
        std::string text = Printer(generator.Nodes(), generator.Random()).Text(root);
        SCOPED_TRACE(text);
        FunctionParser parser;
        ASSERT_TRUE(parser.CompileExpression(text)) << static_cast<int>(parser.Status());
        for (const Point& at : points) {
            EvaluationStack stack;
            ParserStatus wordStatus = ParserStatus::None;
            const double words = EvaluateProgram(parser.Program(), at.x, at.y, stack, wordStatus);
            parser.ClearStatus();
            const double fast = parser.EvaluateExpression(at.x, at.y);
            EXPECT_EQ(parser.Status(), wordStatus) << "X = " << at.x << ", Y = " << at.y;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(words))
                << "X = " << at.x << ", Y = " << at.y;
        }
    }
}

}  // namespace
}  // namespace rtx
