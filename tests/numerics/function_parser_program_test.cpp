#include "numerics/function_parser_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerics/function_parser.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

constexpr std::uint16_t kEnd = 0;
constexpr std::uint16_t kAdd = 1;
constexpr std::uint16_t kSubtract = 2;
constexpr std::uint16_t kMultiply = 3;
constexpr std::uint16_t kDivide = 4;
constexpr std::uint16_t kPower = 5;
constexpr std::uint16_t kNegate = 6;
constexpr std::uint16_t kFunction = 7;
constexpr std::uint16_t kNumber = 8;
constexpr std::uint16_t kX = 10;
constexpr std::uint16_t kY = 14;
constexpr std::uint16_t kPiItem = 15;

std::vector<std::uint16_t> Number(double value) {
    std::vector<std::uint16_t> words = {kNumber};
    for (const std::uint16_t word : NumberWords(value)) words.push_back(word);
    return words;
}

std::vector<std::uint16_t> Join(std::initializer_list<std::vector<std::uint16_t>> parts) {
    std::vector<std::uint16_t> words;
    for (const auto& part : parts) words.insert(words.end(), part.begin(), part.end());
    return words;
}

std::vector<std::uint16_t> CompiledWords(const std::string& source) {
    FunctionParser parser;
    std::string text = source;
    EXPECT_TRUE(parser.CompileExpression(text));
    const ExpressionProgram& program = parser.Program();
    return {program.words.begin(), program.words.begin() + static_cast<std::ptrdiff_t>(program.size)};
}

struct WordsCase {
    const char* name;
    const char* text;
    std::vector<std::uint16_t> words;
};

TEST(ExpressionProgram, HoldsThePostfixItems) {
    const WordsCase cases[] = {
        {"variable", "X", {kX, kEnd}},
        {"number", "2.5", Join({Number(2.5), {kEnd}})},
        {"every operand", "X+Y*P", {kX, kY, kPiItem, kMultiply, kAdd, kEnd}},
        {"unary minus before the power", "-X^2", Join({{kX, kNegate}, Number(2.0), {kPower, kEnd}})},
        {"unary minus after the power", "Y^-X", {kY, kX, kNegate, kPower, kEnd}},
        {"binary minus", "Y-X", {kY, kX, kSubtract, kEnd}},
        {"sum, product and difference", "X+Y*P-X", {kX, kY, kPiItem, kMultiply, kX, kSubtract, kAdd, kEnd}},
        {"product, power and quotient", "X*Y^P/X", {kX, kY, kPiItem, kPower, kX, kDivide, kMultiply, kEnd}},
        {"left-associative powers", "X^Y^P", {kX, kY, kPower, kPiItem, kPower, kEnd}},
        {"function", "SIN(X)", {kX, kFunction, 11, kEnd}},
        {"function of a sum", "LOG10(X+Y)", {kX, kY, kAdd, kFunction, 7, kEnd}},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompiledWords(c.text), c.words);
    }
}

struct KeywordCase {
    const char* text;
    std::uint16_t code;
};

TEST(ExpressionProgram, NumbersEveryFunction) {
    const KeywordCase cases[] = {
        {"ACOS(X)", 1},  {"ASIN(X)", 2},  {"ATAN(X)", 3}, {"COSH(X)", 4},  {"COS(X)", 5},  {"EXP(X)", 6},
        {"LOG10(X)", 7}, {"LOG(X)", 8},   {"REZ(X)", 9},  {"SINH(X)", 10}, {"SIN(X)", 11}, {"SQRT(X)", 12},
        {"SQR(X)", 13},  {"TANH(X)", 14}, {"TAN(X)", 15}, {"ABS(X)", 16},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CompiledWords(c.text), (std::vector<std::uint16_t>{kX, kFunction, c.code, kEnd}));
    }
}

ExpressionProgram ProgramOf(const std::vector<std::uint16_t>& words) {
    ExpressionProgram program;
    for (const std::uint16_t word : words) program.words[program.size++] = word;
    return program;
}

std::vector<std::uint16_t> Repeated(std::uint16_t word, int times) {
    return std::vector<std::uint16_t>(times, word);
}

struct RunCase {
    const char* name;
    ExpressionProgram program;
    ParserStatus status;
    double value;
};

// X, then negations up to the word at, which is last: a valid run that
// reaches the end of the word array.
ExpressionProgram ReachingTheEnd(std::size_t at, std::uint16_t last) {
    ExpressionProgram program;
    program.words[0] = kX;
    for (std::size_t i = 1; i < at; ++i) program.words[i] = kNegate;
    program.words[at] = last;
    return program;
}

TEST(EvaluateProgram, RunsWordsAndStopsOnFaultyOnes) {
    // X = 2, Y = 3
    const RunCase cases[] = {
        {"sum", ProgramOf(Join({{kX}, Number(5.0), {kAdd, kEnd}})), ParserStatus::None, 7.0},
        {"difference in order", ProgramOf({kX, kY, kSubtract, kEnd}), ParserStatus::None, -1.0},
        {"quotient in order", ProgramOf({kY, kX, kDivide, kEnd}), ParserStatus::None, 1.5},
        {"power in order", ProgramOf({kX, kY, kPower, kEnd}), ParserStatus::None, 8.0},
        {"function", ProgramOf({kY, kFunction, 13, kEnd}), ParserStatus::None, 9.0},
        {"pi", ProgramOf({kPiItem, kNegate, kEnd}), ParserStatus::None, -3.141592653589793},
        {"result above the bottom", ProgramOf({kX, kY, kEnd}), ParserStatus::None, 3.0},
        {"38 values", ProgramOf(Join({Repeated(kX, 37), {kY, kEnd}})), ParserStatus::None, 3.0},
        {"39 values", ProgramOf(Join({Repeated(kX, 39), {kEnd}})), ParserStatus::StackLimit, 0.0},
        {"binary operator on one value", ProgramOf({kX, kAdd, kEnd}), ParserStatus::StackLimit, 0.0},
        {"binary operator on none", ProgramOf({kMultiply, kEnd}), ParserStatus::StackLimit, 0.0},
        {"unary minus on none", ProgramOf({kNegate, kEnd}), ParserStatus::StackLimit, 0.0},
        {"function on none", ProgramOf({kFunction, 1, kEnd}), ParserStatus::StackLimit, 0.0},
        {"empty program", ProgramOf({kEnd}), ParserStatus::StackLimit, 0.0},
        {"value code", ProgramOf({kX, 9, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"opening parenthesis code", ProgramOf({11, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"closing parenthesis code", ProgramOf({kX, 12, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"end of text code", ProgramOf({13, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"code above 15", ProgramOf({kX, 16, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"largest code", ProgramOf({kX, 0xFFFF, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"function code 0", ProgramOf({kX, kFunction, 0, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"function code 17", ProgramOf({kX, kFunction, 17, kEnd}), ParserStatus::InvalidItem, 0.0},
        {"number cut off by the end of the words", ReachingTheEnd(kProgramWords - 3, kNumber),
         ParserStatus::InvalidItem, 0.0},
        {"function cut off by the end of the words", ReachingTheEnd(kProgramWords - 1, kFunction),
         ParserStatus::InvalidItem, 0.0},
        {"no end word", ReachingTheEnd(kProgramWords - 1, kNegate), ParserStatus::InvalidItem, 0.0},
        {"mathematical error", ProgramOf({kX, kX, kSubtract, kFunction, 8, kEnd}), ParserStatus::Mathematical,
         0.0},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        EvaluationStack stack;
        ParserStatus status = ParserStatus::None;
        EXPECT_EQ(EvaluateProgram(c.program, 2.0, 3.0, stack, status), c.value);
        EXPECT_EQ(status, c.status);
    }
}

TEST(EvaluateProgram, DoesNothingWhileTheStatusIsSet) {
    const ExpressionProgram program = ProgramOf({kX, kEnd});
    EvaluationStack stack;
    stack.index = 7;
    ParserStatus status = ParserStatus::Syntax;
    EXPECT_EQ(EvaluateProgram(program, 2.0, 3.0, stack, status), 0.0);
    EXPECT_EQ(status, ParserStatus::Syntax);
    EXPECT_EQ(stack.index, 7);
}

}  // namespace
}  // namespace rtx
